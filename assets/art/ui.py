"""Toasts, warnings and the busy spinner."""

import math

from art.theme.parts import *

SPINNER_DOTS = 10
TOAST_ICON = 76


def spinner(t):
    """A ring of dots whose brightest one goes round."""
    def dot(n):
        angle, glow = math.tau * n / SPINNER_DOTS, 1 - (t - n / SPINNER_DOTS + 1e-6) % 1
        return circle(48 + 36 * math.sin(angle), 48 - 36 * math.cos(angle), 4 + 5 * glow, lighter(GOLD), opacity=0.2 + 0.8 * glow)

    return Drawing(96, 96, *map(dot, range(SPINNER_DOTS)))


sheet("KarthaneUI/common_ui/loading_spinner.plist", frames("common_ui_icon_loading_%d.png", range(1, SPINNER_DOTS + 1), spinner), trim=False)

pictures(icons("KarthaneUI/common_ui/toast_icon_%s.png", """
    treasure  open-treasure-chest  gold
    rank      laurel-crown         gold
    alert     ringing-bell         orange
    mail      envelope             ivory
""", size=TOAST_ICON))
picture("KarthaneUI/common_ui/toast_icon_success.png", sign_button("tick", CONFIRM, TOAST_ICON - 8, round=True))
picture("KarthaneUI/common_ui/toast_icon_fail.png", sign_button("close", DANGER, TOAST_ICON - 8, round=True))

picture("ui/warning_sign.png", icon("hazard-sign", "red", size=44))
picture("ui/warning_rule.png", Drawing(556, 2, rect(0, 0, 556, 2, fading_line(DANGER))))

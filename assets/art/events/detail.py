"""The events' details: the podium's medals, the capture
event's stars and the frame of a face on the podium."""

from art.theme.parts import *

EVENT = "KarthaneUI/event_ui/event_ui_"
PLACES = ("gold", "silver", "bronze")

pictures(icons(EVENT + "user_rank_%s.png", "\n".join(f"{n} medal {tint}" for n, tint in enumerate(PLACES, 1)),
               frame="round", size=64))
pictures(icons(EVENT + "%s.png", "star  round-star  gold", size=32))

picture("KarthaneUI/userinfo_ui/userinfo_avatar_border.png",
        Drawing(120, 120, rect(3, 3, 114, 114, "none", 16, stroke=gilt(), stroke_width=6),
                rect(8, 8, 104, 104, "none", 12, stroke=OUTLINE, stroke_width=1.5)))

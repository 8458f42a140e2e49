"""Mail: the read marks of mails and reports, the boxes of a row, the attachment mark, the watermarks of a mail's
kind, the keys of the report filter and the banners of the reports."""

from art.theme.parts import *

pictures(icons("KarthaneUI/mail_ui/mail_ui_%s.png", """
    icon_mail_read        envelope          silver
    icon_mail_notread     envelope          gold
    icon_report_tread     scroll-unfurled   silver
    icon_report_notread   scroll-unfurled   gold
    icon_attach           swap-bag          gold
    favourite_off         round-star              silver
    favourite_on          round-star              gold
""", frame="none", size=48))

pictures(icons("KarthaneUI/mail_ui/mail_ui_watermark_%s.png", """
    union        round-shield      #d8ccb0
    nationalwar  crossed-swords    #d8ccb0
    system       scroll-quill      #d8ccb0
""", frame="none", size=96))

picture("KarthaneUI/mail_ui/mail_ui_select_checkbox_bg.png", box(48, 48, CREAM, TAN, radius=8, edge_width=3))
picture("KarthaneUI/mail_ui/mail_ui_select_checkbox_front.png", box(48, 48, lighter(BRASS, 0.3), BRASS, radius=8,
                                                                    edge_width=3))
picture("KarthaneUI/mail_ui/mail_ui_select_checkbox_mark.png", icon("check-mark", "green", size=48))

# The report filter's keys, off and on; they stretch with their label.
picture("KarthaneUI/mail_ui/mail_ui_filter_off.png", box(96, 60, lighter(TAN, 0.35), TAN, radius=12, edge_width=3))
picture("KarthaneUI/mail_ui/mail_ui_filter_on.png", box(96, 60, lighter(BRASS, 0.3), BRASS, radius=12, edge_width=3))

# The banners over a report, by what happened: a sky of the outcome's colour behind its sign.
BANNER_WIDTH, BANNER_HEIGHT = 680, 180


def banner(colour, sign_glyph):
    sky = linear(lighter(colour, 0.25), colour, darker(colour, 0.3))
    mark = linear(lighter(CREAM, 0.2), CREAM, darker(CREAM, 0.2))
    return Drawing(BANNER_WIDTH, BANNER_HEIGHT, rect(0, 0, BANNER_WIDTH, BANNER_HEIGHT, sky),
                   glyph(sign_glyph, BANNER_WIDTH / 2, BANNER_HEIGHT / 2 - 24, 110, mark, OUTLINE))


for name, colour, sign_glyph in [
    ("transport", "#7a6a3a", "cartwheel"),
    ("back", "#56657a", "return-arrow"),
    ("dispatch", "#4f6b4a", "flag-objective"),
    ("scout_success", "#3f6f6a", "spyglass"),
    ("scout_fail", "#6d4a4a", "spyglass"),
    ("battle_win", "#b08a2e", "laurel-crown"),
    ("battle_lose", "#7a2f2a", "broken-shield"),
    ("battle_even", "#6a6a6a", "crossed-swords"),
    ("war", "#8a3a22", "crossed-swords"),
    ("trade", "#3d6a8a", "scales"),
    ("disaster", "#4a3f5a", "lightning-storm"),
    ("bless", "#9a8a4a", "sun"),
    ("common", "#5a5a48", "scroll-unfurled"),
]:
    picture(f"KarthaneUI/mail_ui/mail_ui_report_banner_{name}.jpg", banner(colour, sign_glyph))

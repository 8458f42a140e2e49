"""Mail: the read marks of mails and reports, the boxes of a row, the attachment mark, the watermarks of a mail's
kind, and the keys of the report filter."""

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

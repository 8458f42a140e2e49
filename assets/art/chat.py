"""Chat: the speech bubbles, the frames of the writers' faces, the translate buttons and the black list's key. The
chat bar's keys are drawn among the bars, so they are the hud's (hud/bars.py)."""

from art.theme.parts import *

BUBBLE = 96
FACE_FRAME = 104
SKY = "#dcebf5"


def bubble(fill, edge):
    """A rounded paper with a soft edge; it stretches by its corners."""
    return Drawing(BUBBLE, BUBBLE, rect(3, 3, BUBBLE - 6, BUBBLE - 6, linear(lighter(fill, 0.08), fill), 20,
                                         stroke=edge, stroke_width=3))


def face_frame(edge):
    return Drawing(FACE_FRAME, FACE_FRAME, rect(3, 3, FACE_FRAME - 6, FACE_FRAME - 6, "none", 14, stroke=edge,
                                                 stroke_width=6))


picture("KarthaneUI/chat_ui/chat_ui_message_back.png", bubble(CREAM, TAN))
picture("KarthaneUI/chat_ui/chat_ui_message_back_me.png", bubble(SKY, darker(SKY, 0.3)))
picture("KarthaneUI/chat_ui/chat_ui_avatar_back.png", face_frame(BRASS))
picture("KarthaneUI/chat_ui/chat_ui_avatar_back_vip.png", face_frame(gilt()))
picture("KarthaneUI/chat_ui/chat_ui_system_avatar.png", icon("scroll-unfurled", "gold", "round", size=FACE_FRAME))

pictures(icons("KarthaneUI/chat_ui/chat_ui_%s.png", """
    translate         conversation    blue
    translate_cancel  cancel          red
    union_icon        round-shield    ivory
    write             quill-ink       ivory
    black_list        silenced        ivory
""", frame="none", size=48))

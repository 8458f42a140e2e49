"""Chat: the speech bubbles, the frames of the writers' faces, the translate buttons and the black list's key. The
chat bar's keys are drawn among the bars, so they are the hud's (hud/bars.py)."""

import math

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
# A red packet's bubble is warmer than a word's, and a notice of the server's lies across the list as a dark band.
picture("KarthaneUI/chat_ui/chat_ui_message_back_packet.png", bubble("#f7e1d0", "#b5523a"))
picture("KarthaneUI/chat_ui/chat_ui_message_back_me_packet.png", bubble("#f9dcc8", "#c0392b"))
picture("KarthaneUI/chat_ui/chat_ui_message_back_union_event.png",
        Drawing(BUBBLE, BUBBLE, rect(2, 2, BUBBLE - 4, BUBBLE - 4, linear((0, "#4a3a2c", 0.85), (1, "#2e241b", 0.85)), 16,
                                     stroke="#8a6a3a", stroke_width=2)))
# A soft round under the translate button, so that it reads over any text.
picture("KarthaneUI/chat_ui/chat_ui_trans_shadow.png", Drawing(64, 64, circle(32, 32, 28, radial((0, "#3a2a1a", 0.3),
                                                                                                    (1, "#3a2a1a", 0)))))
picture("KarthaneUI/chat_ui/chat_ui_avatar_back.png", face_frame(BRASS))
picture("KarthaneUI/chat_ui/chat_ui_avatar_back_vip.png", face_frame(gilt()))
picture("KarthaneUI/chat_ui/chat_ui_system_avatar.png", icon("scroll-unfurled", "gold", "round", size=FACE_FRAME))

pictures(icons("KarthaneUI/chat_ui/chat_ui_%s.png", """
    translate         conversation    blue
    translate_cancel  cancel          red
    union_icon        round-shield    ivory
    write             quill-ink       ivory
    black_list        silenced        ivory
    share_ornament    laurels         gold
    relations         three-friends   ivory
    group_add         team-upgrade    ivory
""", frame="none", size=48))

# The red packets by their goods' id, as the picker, the chat's card and the detail show them.
# The national offices on a writer's face, small: 1 to 6 favour (gold), 7 to 12 punish (red), 13 the king.
pictures(icons("KarthaneUI/chat_ui/main_chat_national_position_icon_%s.png", """
    1    scroll-quill     gold
    2    winged-sword     gold
    3    coins            gold
    4    key              gold
    5    castle           gold
    6    bugle-call       gold
    7    jester-hat       red
    8    broken-shield    red
    9    hood             red
    10   crossed-chains   red
    11   run              red
    12   backstab         red
    13   crown            gold
""", frame="round", size=40))

pictures(icons("KarthaneUI/chat_ui/chat_ui_packet_icon_%s.png", """
    200  present      red
    201  present      gold
    300  flowers      red
    301  rose         purple
    302  beer-stein   orange
    303  fire         red
    304  moon         gold
""", frame="round", size=96))
pictures(icons("KarthaneUI/chat_ui/chat_ui_%s.png", """
    best_luck  crown  gold
""", frame="none", size=48))


# The emotions: a round face for each, whose mouth, brows and token move through its frames. The counts are those of
# EmojiCfg/emoji.json, which the art reads so that the two agree.
EMOTION = 48
EMOTION_LOOKS = {
    # word: (face colour, glyph that floats beside the face or None, mouth: smile, frown, open, flat)
    "angry": ("#e8623a", "fire", "frown"), "arrogant": ("#f3c64a", None, "flat"),
    "badsmile": ("#f3c64a", None, "smile"), "blackline": ("#d9c28a", None, "flat"),
    "boss": ("#f3c64a", "crown", "smile"), "chuckle": ("#f3c64a", None, "smile"),
    "clap": ("#f3c64a", "hand", "open"), "crying": ("#9cc3e6", "drop", "frown"),
    "despise": ("#c9b26a", None, "flat"), "dizzy": ("#f3c64a", "star-swirl", "open"),
    "effort": ("#f0a24a", "muscle-up", "flat"), "goodbye": ("#f3c64a", "hand", "smile"),
    "hungry": ("#f3c64a", "meat", "open"), "ill": ("#a8d08d", None, "frown"),
    "kiss": ("#f5a3b5", "hearts", "open"), "knock": ("#f3c64a", "hammer-drop", "frown"),
    "laugh": ("#f3c64a", None, "open"), "love": ("#f5a3b5", "hearts", "smile"),
    "mad": ("#e04b3a", "fire", "open"), "mm": ("#f3c64a", None, "flat"),
    "pig": ("#f5b8c4", None, "smile"), "pitiful": ("#c6d8ef", "drop", "frown"),
    "question": ("#f3c64a", "help", "flat"), "shutup": ("#f3c64a", "silenced", "flat"),
    "shy": ("#f7b0a8", None, "smile"), "support": ("#f3c64a", "thumb-up", "smile"),
    "sweat": ("#f3c64a", "drop", "flat"), "tear": ("#c6d8ef", "drop", "frown"),
    "tired": ("#d8cfa0", "night-sleep", "flat"), "tongue": ("#f3c64a", None, "open"),
    "unlucky": ("#b9b9b9", "fluffy-cloud", "frown"), "vomit": ("#9fd08a", None, "open"),
    "wispered": ("#f3c64a", "conversation", "flat"), "wronged": ("#e6d29a", "drop", "frown"),
    "yawn": ("#f3c64a", "night-sleep", "open"),
}
MOUTHS = {
    "smile": lambda s: path(f"M15 {30 - s} Q24 {38 + s} 33 {30 - s}", stroke="#5a2e12", stroke_width=3),
    "frown": lambda s: path(f"M15 {36 + s} Q24 {28 - s} 33 {36 + s}", stroke="#5a2e12", stroke_width=3),
    "open": lambda s: ellipse(24, 33, 6, 3 + 2 * s, "#7a2a18"),
    "flat": lambda s: line([(16 + s, 33), (32 - s, 33)], "#5a2e12", 3),
}


def emotion_face(colour, token, mouth):
    def draw(t):
        swing = math.sin(math.tau * t)
        parts = [circle(24, 24, 20, radial(lighter(colour, 0.3), colour), stroke=darker(colour, 0.35), stroke_width=2),
                 ellipse(17, 20 + swing, 2.5, 3.5, "#3a2210"), ellipse(31, 20 + swing, 2.5, 3.5, "#3a2210"),
                 MOUTHS[mouth](2 * swing)]
        if token:
            parts.append(glyph(token, 40 + 2 * swing, 10 - 2 * swing, 16, "ivory", outline="#3a2210"))
        return Drawing(EMOTION, EMOTION, *parts)
    return draw


def emotion_frames():
    drawings = {}
    for emotion in table("chat/EmojiCfg/emoji.json")["emotions"]:
        word = emotion["name"].removeprefix("emoji_")
        count = max(step["frameId"] for step in emotion["frameList"])
        drawings.update(frames(emotion["name"] + "_%d.png", range(1, count + 1), emotion_face(*EMOTION_LOOKS[word])))
    return drawings


sheet("Images/chat_emotion.plist", emotion_frames(), trim=False)


# The picker's key on the chat input: a face, or a face with a red packet where packets may be shared too.
pictures(icons("KarthaneUI/chat_ui/chat_ui_%s.png", """
    emotion_btn         sharp-smile  gold
    emotion_union_icon  present      gold
""", frame="none", size=48))


def tab(fill, edge):
    """A tab of the call for help; it stretches by its corners."""
    return Drawing(96, 48, rect(2, 2, 92, 44, linear(lighter(fill, 0.1), fill), 12, stroke=edge, stroke_width=3))


picture("KarthaneUI/reinforce_ui/reinforce_ui_tab_normal.png", tab(CREAM, TAN))
picture("KarthaneUI/reinforce_ui/reinforce_ui_tab_clicked.png", tab(darker(TAN, 0.35), darker(TAN, 0.6)))
pictures(icons("KarthaneUI/reinforce_ui/reinforce_ui_%s.png", """
    city   castle          ivory
    troop  crossed-swords  gold
""", frame="round", size=128))

"""The main menu: the icons of its buttons that the bottom bar does not already draw, their festival variants, and
the line under each row."""

from art.theme.parts import *

pictures(icons("KarthaneUI/main_ui/main_ui_%s.png", """
    bottom_good                knapsack        wood
    bottom_fooduse             meat            red
    bottom_cross_server        swords-emblem   blue
    bottom_gift                present         gold
    bottom_friend              meeple-group    green
    bottom_facebook            chat-bubble     blue
    bottom_forum               scroll-unfurled ivory
    bottom_casino              ship-wheel      gold
    bottom_craft_achievement   achievement     gold
    top_sign                   calendar        ivory
    top_newcommer_sign         star-medal      gold
""", size=76))
picture("KarthaneUI/target_ui/target_ui_main_goal.png", icon("bullseye", "red", size=76))
picture("KarthaneUI/invite_ui/invite_ui_bottom_bar.png", icon("conversation", "green", size=76))

# The festival skin wears the same glyphs in red.
pictures(icons("KarthaneUI/special_ui/special_%s.png", """
    main_ui_bottom_good        knapsack        red
    main_ui_bottom_mail        envelope        red
    main_ui_bottom_recruit     visored-helm    red
    main_ui_bottom_task        scroll-quill    red
    main_ui_bottom_hero_book   open-book       red
    main_ui_bottom_exchange    trade           red
    main_ui_bottom_rank        laurels-trophy  red
    invite_ui_bottom_bar       conversation    red
    main_ui_bottom_friend      meeple-group    red
    main_ui_bottom_facebook    chat-bubble     red
    main_ui_bottom_forum       scroll-unfurled red
    main_ui_bottom_help        help            red
    main_ui_bottom_setting     cog             red
    main_ui_bottom_casino      ship-wheel      red
""", size=76))

picture("KarthaneUI/main_ui/main_ui_bottom_dialog_sep.png",
        Drawing(676, 30, rect(20, 26, 636, 3, fading_line(GOLD))))

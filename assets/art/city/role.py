"""The pictures of the new player's form and of the lost city."""

from content.art import *

pictures(icons("city/role/%s.png", """
    banner        knight-banner  gold   round
    ruins         castle-ruins   stone  round
""", size=160))

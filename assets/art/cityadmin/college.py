"""The small pictures of the college."""

from content.art import *

pictures(icons("cityadmin/college/%s.png", """
    lock      padlock       silver
    arrow     play-button   gold
""", size=48))

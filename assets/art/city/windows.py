"""The small pictures of the building windows."""

from content.art import *

pictures(icons("city/windows/%s.png", """
    hammer        claw-hammer   iron
    demolish      hammer-break  red
    fire_barrel   barrel        orange
    queue         stopwatch     gold
""", size=64))

"""The element codes that have art, and the colours that go with them."""

CELL = 156

COLOURS = {1: "#ee2b48", 2: "#62c72e", 3: "#32aef8", 4: "#9548ea", 5: "#ffcd2a", 6: "#f58a2b", 7: "#f6f1d8", 8: "#ff82c2"}
ANY_COLOUR = 0
COLOURS_AND_ANY = (ANY_COLOUR, *COLOURS)

# A kind's code plus a colour is an element type.
BASIC = 10
JAR = 50
FIELD = 80

BARREL = 28
BUD = 41
WEED = 44
BLOCKS = range(40, 50)
MOST_HITS = 5
MULTIPLIERS = (60, 61)
FACTORS = range(2, 10)
HIVE = 70
BUBBLE = 90

MUD = 1
POOL = 3

LIT = 1
BUBBLED = 10


def element_value(status, element_type):
    return status * 100 + element_type

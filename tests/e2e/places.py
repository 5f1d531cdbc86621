# SPDX-License-Identifier: MIT
"""The controls the scenarios look at or click, each once, as the window tables give them."""

# (left, top, width, height) in twips in the window's client area. A left or top sums the
# offsets of the panels the control sits in, then its own. A name that more than one window
# holds is prefixed by its window.
PLACES = {
    "cmdPickCards": (120 + 720, 840 + 2160, 3615, 1215),  # fraMain
    "cmdRightCard": (120 + 4560, 840 + 2160, 3615, 1215),  # fraMain
    "cmdScore": (120 + 360, 840 + 3780, 8175, 615),  # fraMain
    "fraScore": (120 + 360, 840 + 1710, 8175, 1935),  # fraMain
    "txtScore": (120 + 360 + 240, 840 + 1710 + 600, 7815, 975),  # fraMain, fraScore
    "main.cmdExit": (120 + 7440, 5400 + 320, 1260, 465),  # Frame5
    "main.lblGoToHome": (120 + 120, 120 + 120, 8625, 585),  # Frame2
    "main.lblFullBrand": (120 + 120, 5400 + 240, 5745, 615),  # Frame5
    "cmdBlackCard": (120 + 2760, 960 + 2400, 1575, 2175),  # fraPicKCards
    "cmdRedCard": (120 + 4680, 960 + 2400, 1575, 2175),  # fraPicKCards
    "picDeckOfCards": (120 + 7200, 960 + 240, 1500, 2010),  # fraPicKCards
    "cmdRefresh": (120 + 6840, 960 + 4680, 1860, 465),  # fraTenRightCard
    "picTenCardResult": (120 + 7320, 960 + 480, 1500, 2010),  # fraTenRightCard
    "cmdBack": (120 + 6360, 6360 + 300, 1260, 465),  # Frame5
    "test.cmdExit": (120 + 7680, 6360 + 300, 1260, 465),  # Frame5
    "test.lblGoToHome": (120 + 0, 120 + 180, 9000, 585),  # Frame2
    "test.lblFullBrand": (120 + 120, 6360 + 240, 5745, 615),  # Frame5
    "picMessage": (1680, 3990, 5295, 920),  # test window, the wait panel
    "cmdTry": (1080, 1080, 2535, 495),  # result window
    "lblResult": (120, 0, 4455, 855),  # result window
    "cmdOK": (4650, 3600, 1260, 345),  # About
    "exit.cmdClose": (6000, 2760, 1245, 375),  # exit window
    "Check1": (30, 2040, 7185, 555),  # exit window
    "Frame6": (7320, 120, 3735, 4575),  # exit window
    "exit.Frame2": (120, 3240, 7065, 1455),  # exit window
    "txtName": (120 + 85, 3240 + 360, 3375, 285),  # exit window, Frame2
    "txtEmail": (120 + 3600, 3240 + 360, 3375, 285),  # exit window, Frame2
    "cmdSubmit": (120 + 1920, 3240 + 1080, 3375, 285),  # exit window, Frame2
}
# The eight cards of fraTenRightCard, two rows of four.
for _k in range(8):
    PLACES[f"picCard{_k}"] = (120 + 1920 + 1200 * (_k % 4), 960 + 2160 + 1560 * (_k // 4),
                              1065, 1440)


def px(twips):
    """Twips to pixels, as the window tables are written in twips."""
    return twips // 15


def _place(name):
    try:
        return PLACES[name]
    except KeyError:
        raise KeyError(f"no place for {name}") from None


def box(name):
    """(left, top, width, height) in pixels in the window's client area."""
    return tuple(px(t) for t in _place(name))


def centre(name):
    """(x, y) of the control's centre in pixels in the window's client area."""
    left, top, width, height = _place(name)
    return px(left + width // 2), px(top + height // 2)


def near_corner(left, top):
    """A point just inside the top-left corner of a label sized to its text (twips in)."""
    return px(left) + 8, px(top) + 4


def on_screen(name, window, menu):
    """(x, y, width, height) on the screen of the control in this window (its client geometry,
    a desktop.Rect) below a menu bar this high: where the program should report it over the
    accessibility bus."""
    left, top, width, height = box(name)
    return window.x + left, window.y + menu + top, width, height

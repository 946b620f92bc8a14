"""Full-width and half-width katakana, as code page 932 holds them both."""
import unicodedata

_VOICED = "\u3099"
_SEMI_VOICED = "\u309a"


def _full_to_half_map():
    mapping = {}
    for code in range(0xFF61, 0xFFA0):  # the half-width katakana block
        half = chr(code)
        full = unicodedata.normalize("NFKC", half)
        if half in "\uff9e\uff9f":  # the marks themselves
            mapping.setdefault(full, half)
            continue
        mapping.setdefault(full, half)
        for mark, half_mark in ((_VOICED, "\uff9e"), (_SEMI_VOICED, "\uff9f")):
            composed = unicodedata.normalize("NFC", full + mark)
            if len(composed) == 1:
                mapping.setdefault(composed, half + half_mark)
    return mapping


_FULL_TO_HALF = _full_to_half_map()


def half_width(katakana):
    """ﾀﾛｳ for タロウ: voiced marks become separate bytes; fails on a kana that has no
    half-width form (small ヮ, ヰ, ヱ, ヵ, ヶ), which the name data does not use."""
    try:
        return "".join(_FULL_TO_HALF[ch] for ch in katakana)
    except KeyError as missing:
        raise ValueError(f"no half-width form for {missing} in {katakana}") from None


def full_width(text):
    """トウキョウト for ﾄｳｷｮｳﾄ, and the ASCII digits and brackets of a reading in their
    full-width forms, so that the whole reading is double-byte."""
    composed = unicodedata.normalize("NFKC", text)
    return "".join(chr(ord(ch) + 0xFEE0) if "!" <= ch <= "~" else ch for ch in composed)

"""Blocks of Japanese landline numbers per prefecture, refined until every completion of a
block is a FIXED_LINE number for libphonenumber, is written with the same area code, and
geocodes into the block's prefecture (or to no place)."""
import random
import re

import phonenumbers
from phonenumbers import PhoneMetadata, geocoder

from digit_regex import DigitPattern

NATIONAL_LENGTH = 9  # without the leading 0: 10 digits as dialled
SUBSCRIBER_LENGTH = 4

# libphonenumber's order of number types: the first whose pattern matches wins, and a
# FIXED_LINE number must match none of those tested before it, nor the mobile pattern.
_TYPES_BEFORE_FIXED_LINE = ("premium_rate", "toll_free", "shared_cost", "voip",
                            "personal_number", "pager", "uan", "voicemail")


def _desc_pattern(desc):
    """The pattern of a number type, or None where no 9-digit number can be of that type."""
    if desc is None or desc.national_number_pattern is None:
        return None
    if desc.possible_length and NATIONAL_LENGTH not in desc.possible_length:
        return None
    return DigitPattern(desc.national_number_pattern)


class _Rules:
    def __init__(self):
        metadata = PhoneMetadata.metadata_for_region("JP")
        self.general = _desc_pattern(metadata.general_desc)
        self.fixed_line = _desc_pattern(metadata.fixed_line)
        self.excluded = [p for p in (_desc_pattern(getattr(metadata, name))
                                     for name in _TYPES_BEFORE_FIXED_LINE + ("mobile",)) if p]
        self.formats = []
        for number_format in metadata.number_format:
            # With groups that are plain runs of digits, how a number of our length splits
            # into them does not depend on its digits.
            if not re.fullmatch(r"(?:\(\\d(?:\{\d+(?:,\d*)?\})?\))+", number_format.pattern):
                raise SystemExit(f"build-tables: format {number_format.pattern} is not plain "
                                 "digit groups")
            split = re.fullmatch(number_format.pattern, "0" * NATIONAL_LENGTH)
            if not split:
                continue
            sizes = [len(group) for group in split.groups()]
            leading = (DigitPattern(number_format.leading_digits_pattern[-1], leading=True)
                       if number_format.leading_digits_pattern else None)
            self.formats.append((sizes, leading))

    def validity(self, prefix):
        """'all', 'none' or 'some' of the completions are FIXED_LINE numbers."""
        results = [self.general.completions(prefix, NATIONAL_LENGTH),
                   self.fixed_line.completions(prefix, NATIONAL_LENGTH)]
        results += [{"all": "none", "none": "all", "some": "some"}[
            p.completions(prefix, NATIONAL_LENGTH)] for p in self.excluded]
        if "none" in results:
            return "none"
        return "all" if all(r == "all" for r in results) else "some"

    def area_code_length(self, prefix):
        """Digits of the area code with its 0 when every completion is formatted alike by
        the first format that applies; None when the completions differ."""
        for sizes, leading in self.formats:
            applies = leading.completions(prefix, NATIONAL_LENGTH) if leading else "all"
            if applies == "none":
                continue
            if applies == "some" or sizes[-1] != SUBSCRIBER_LENGTH or len(sizes) != 3:
                return None
            return sizes[0] + 1
        return None


class _Geography:
    """The geocoder's prefixes with the prefecture of each (None: not known)."""

    def __init__(self, places, prefectures):
        self.prefectures = prefectures
        self.japanese = {p for p, names in places.items() if "ja" in names}

    def _longest_prefix_key(self, number_prefix, keys):
        for length in range(len(number_prefix), 0, -1):
            if number_prefix[:length] in keys:
                return number_prefix[:length]
        return None

    def prefecture(self, prefix):
        """(code, settled): the prefecture every completion geocodes to, where settled says
        whether a longer prefix could still tell; code None when no single one."""
        # The Japanese look-up takes the longest prefix with a Japanese name; another reader
        # takes the longest prefix of any language: both must name the prefecture.
        japanese = self._longest_prefix_key(prefix, self.japanese)
        any_language = self._longest_prefix_key(prefix, self.prefectures)
        longer = [self.prefectures[key] for key in self.prefectures
                  if len(key) > len(prefix) and key.startswith(prefix)]
        if japanese is None or any_language is None:
            return None, not longer
        codes = {self.prefectures[japanese], self.prefectures[any_language], *longer}
        if len(codes) == 1 and None not in codes:
            return codes.pop(), True
        return None, not longer


def blocks(places, prefectures):
    """[(leading digits with the 0, area code length, JIS code)], sorted by digits."""
    rules = _Rules()
    geography = _Geography(places, prefectures)
    found = []

    def refine(prefix):
        validity = rules.validity(prefix)
        if validity == "none":
            return
        area = rules.area_code_length(prefix)
        code, settled = geography.prefecture(prefix)
        if validity == "all" and area is not None and code is not None:
            found.append(("0" + prefix, area, code))
            return
        if code is None and settled:
            return
        if len(prefix) < NATIONAL_LENGTH:
            for digit in "0123456789":
                refine(prefix + digit)

    for digit in "123456789":
        refine(digit)
    return found


def samples(digits, count, seed):
    """The smallest and the largest completion of `digits` to 10 digits, and `count`
    pseudo-random ones."""
    free = NATIONAL_LENGTH + 1 - len(digits)
    generator = random.Random(f"{seed}{digits}")
    tails = ["0" * free, "9" * free]
    tails += ["".join(generator.choice("0123456789") for _ in range(free)) for _ in range(count)]
    return [digits + tail for tail in tails]


def verify(found, prefectures_by_name):
    """Asks libphonenumber itself about a few numbers of every block: a second opinion on the
    refinement above, which reads the same data a different way."""
    failures = []
    for digits, area, code in found:
        for number in samples(digits, 8, "build-tables"):
            parsed = phonenumbers.parse(number, "JP")
            national = phonenumbers.format_number(parsed, phonenumbers.PhoneNumberFormat.NATIONAL)
            place = geocoder.description_for_number(parsed, "ja")
            if (not phonenumbers.is_valid_number(parsed)
                    or phonenumbers.number_type(parsed) != phonenumbers.PhoneNumberType.FIXED_LINE
                    or national.index("-") != area
                    or (place != "日本" and code not in prefectures_by_name.get(place, ()))):
                failures.append(f"{number} ({national}, {place}) in block {digits} of {code}")
    if failures:
        raise SystemExit("build-tables: libphonenumber disagrees:\n  " + "\n  ".join(failures))

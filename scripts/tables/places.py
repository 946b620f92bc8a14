"""The prefecture of each place the geocoder names for Japanese numbers.

The geocoder's Japanese names are short place names (札幌, 府中, 木曾福島). They are joined
with the postal rows' cities and towns; where the geocoder also has an English name, its
prefecture ("Fuchu, Tokyo") picks among the joined ones and must be one of them. A place
that stays ambiguous, or whose two names disagree, gets no prefecture: its numbers are
left out of the landline blocks."""
import collections
import re

from phonenumbers.geodata import GEOCODE_DATA

import postal

COUNTRY_CODE = "81"


def geocoder_places():
    """{national prefix: {'ja': name, 'en': name}} for Japan (either name may be absent)."""
    return {key[len(COUNTRY_CODE):]: names for key, names in GEOCODE_DATA.items()
            if key.startswith(COUNTRY_CODE)}


def _bare_names_of_city(city):
    """三鷹 for 三鷹市, 余市 for 余市郡余市町, and both 札幌 and 北 for 札幌市北区."""
    county = re.match(r"^.+?郡(.+[町村])$", city)
    if county:
        city = county.group(1)
    ward = re.match(r"^(.*市)(.+区)$", city)
    parts = ward.groups() if ward else (city,)
    return [re.sub(r"[都道府県市町村区]$", "", part) for part in parts]


class _PostalPlaces:
    def __init__(self, rows):
        self.cities = collections.defaultdict(set)
        self.towns = collections.defaultdict(set)
        for name, code in postal.PREFECTURE_CODES.items():
            self.cities[re.sub(r"[都道府県]$", "", name)].add(code)
        for row in rows:
            for bare in _bare_names_of_city(row["city"]):
                self.cities[bare].add(row["pref"])
            if row["town"]:
                self.towns[row["town"]].add(row["pref"])

    def prefectures_of(self, place):
        """Prefectures with a city of that name, a city whose name ends in it (那須烏山 for
        烏山) or a town that starts with it (merged towns keep their old names there); failing
        those, with a city named inside it (武蔵野 in 武蔵野三鷹)."""
        found = set()
        for bare, codes in self.cities.items():
            if bare == place or (len(place) >= 2 and bare.endswith(place)):
                found |= codes
        for town, codes in self.towns.items():
            if town.startswith(place):
                found |= codes
        if not found:
            for bare, codes in self.cities.items():
                if len(bare) >= 2 and bare in place:
                    found |= codes
        return found


def resolve(places, rows):
    """({national prefix: JIS code or None}, notes): a prefecture for every geocoder prefix
    whose names tell it; None where they do not."""
    postal_places = _PostalPlaces(rows)
    english = {roman: index + 1 for index, (_, roman) in enumerate(postal.PREFECTURES)}
    resolved = {}
    ambiguous = {}
    notes = collections.Counter()
    for prefix, names in sorted(places.items()):
        joined = postal_places.prefectures_of(names["ja"]) if "ja" in names else set()
        stated = english[names["en"].rsplit(", ", 1)[-1]] if "en" in names else None
        if stated is not None:
            if joined and stated not in joined:
                notes["English and Japanese names disagree"] += 1
                resolved[prefix] = None
            else:
                resolved[prefix] = stated
                notes["English name, in the join" if joined else "English name only"] += 1
        elif len(joined) == 1:
            resolved[prefix] = next(iter(joined))
            notes["Japanese name joined to one prefecture"] += 1
        else:
            ambiguous[prefix] = joined
    # A Japanese name found in several prefectures is decided by the places numbered beside
    # it: those sharing its first two digits, whose prefectures are already known.
    for prefix, joined in ambiguous.items():
        neighbours = {code for other, code in resolved.items()
                      if code is not None and other[:2] == prefix[:2]}
        candidates = joined & neighbours
        if len(candidates) == 1:
            resolved[prefix] = next(iter(candidates))
            notes["Japanese name decided by its neighbours"] += 1
        else:
            resolved[prefix] = None
            notes["no prefecture"] += 1
    return resolved, notes

"""Which completions of a digit prefix a libphonenumber pattern accepts, decided from the
pattern itself: a nondeterministic automaton over the ten digits, walked set by set."""
import functools

try:
    import re._constants as sre
    import re._parser as sre_parse
except ImportError:  # Python before 3.11
    import sre_constants as sre
    import sre_parse

_DIGITS = "0123456789"


class DigitPattern:
    """A pattern over digits matched in full, or (leading=True) at the start only."""

    def __init__(self, pattern, leading=False):
        self._eps = []
        self._edges = []
        self._start = self._new()
        self._accept = self._build(sre_parse.parse(pattern), self._start)
        if leading:  # any digits may follow the matched start
            self._edges[self._accept].append((frozenset(_DIGITS), self._accept))
        self._pattern = pattern

    def _new(self):
        self._eps.append([])
        self._edges.append([])
        return len(self._eps) - 1

    def _edge(self, source, digits):
        target = self._new()
        self._edges[source].append((frozenset(digits), target))
        return target

    def _build(self, items, state):
        for op, value in items:
            state = self._build_item(op, value, state)
        return state

    def _build_item(self, op, value, state):
        if op is sre.LITERAL:
            return self._edge(state, chr(value))
        if op is sre.IN:
            return self._edge(state, _charset(value))
        if op is sre.SUBPATTERN:
            return self._build(value[-1], state)
        if op is sre.BRANCH:
            end = self._new()
            for alternative in value[1]:
                branch = self._new()
                self._eps[state].append(branch)
                self._eps[self._build(alternative, branch)].append(end)
            return end
        if op in (sre.MAX_REPEAT, sre.MIN_REPEAT):
            low, high, body = value
            for _ in range(low):
                state = self._build(body, state)
            if high is sre.MAXREPEAT:
                loop = self._new()
                self._eps[state].append(loop)
                self._eps[self._build(body, loop)].append(loop)
                return loop
            end = self._new()
            self._eps[state].append(end)
            for _ in range(high - low):
                state = self._build(body, state)
                self._eps[state].append(end)
            return end
        raise ValueError(f"unsupported regex element {op} in a phone pattern")

    def _closure(self, states):
        seen = set(states)
        todo = list(seen)
        while todo:
            for target in self._eps[todo.pop()]:
                if target not in seen:
                    seen.add(target)
                    todo.append(target)
        return frozenset(seen)

    @functools.lru_cache(maxsize=None)
    def _step(self, states, digit):
        return self._closure(t for s in states for digits, t in self._edges[s] if digit in digits)

    @functools.lru_cache(maxsize=None)
    def _accepts_all(self, states, remaining):
        if remaining == 0:
            return self._accept in states
        return bool(states) and all(self._accepts_all(self._step(states, d), remaining - 1)
                                    for d in _DIGITS)

    @functools.lru_cache(maxsize=None)
    def _accepts_none(self, states, remaining):
        if remaining == 0:
            return self._accept not in states
        return not states or all(self._accepts_none(self._step(states, d), remaining - 1)
                                 for d in _DIGITS)

    def completions(self, prefix, length):
        """'all', 'none' or 'some': how many of the numbers of `length` digits that start
        with `prefix` the pattern accepts."""
        states = self._closure([self._start])
        for digit in prefix:
            states = self._step(states, digit)
        remaining = length - len(prefix)
        if self._accepts_all(states, remaining):
            return "all"
        if self._accepts_none(states, remaining):
            return "none"
        return "some"


def _charset(items):
    digits = set()
    for op, value in items:
        if op is sre.LITERAL:
            digits.add(chr(value))
        elif op is sre.RANGE:
            digits.update(chr(c) for c in range(value[0], value[1] + 1))
        elif op is sre.CATEGORY and value is sre.CATEGORY_DIGIT:
            digits.update(_DIGITS)
        else:
            raise ValueError(f"unsupported character class element {op}")
    return digits & set(_DIGITS)

#!/usr/bin/env python3
"""Plants small faults in C++ sources, one per copy, and reports the results.

  mutants.py generate OUT FILE...   writes OUT/list.tsv and OUT/<id>.src
  mutants.py report OUT RESULTS EQUIVALENTS

A mutant is the whole file with one fault in it. The faults are found by
reading tokens, not row text, so that a table written differently still gets
its mutants: relational operators, constants, true/false, negated
conditions, deleted statements, `=`/`+=` on texts, `||`/`&&`, a table row or
finding made by another of the vocabulary's constructors (Fatal for Warns,
say), a key row's Replacing() dropped or added, one character of a string
literal, a message's line feed, two adjacent rows, and a row's link to its
nested rows dropped.
"""

import difflib
import os
import re
import sys

PUNCTUATORS = sorted(
    "<<= >>= ->* ... :: -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= "
    "{ } [ ] ( ) ; : , . ? ~ ! + - * / % ^ & | = < > #".split(),
    key=len,
    reverse=True,
)
RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
LOGICAL = {"||": "&&", "&&": "||"}
BLOCK_OPENERS = {")", ";", "{", "}", "else", "do", "try", ":"}
BODY_AFTER = {")", "const", "override", "noexcept", "final"}
DECLARATION_STARTS = {"const", "constexpr", "auto", "static", "unsigned", "int", "bool", "char", "double"}


class Token:
    def __init__(self, kind, text, start, line):
        self.kind = kind
        self.text = text
        self.start = start
        self.end = start + len(text)
        self.line = line
        self.context = None  # innermost brace: namespace, class, code or init
        self.depth = 0  # parentheses and brackets open around it


def tokenize(source):
    tokens = []
    i, line = 0, 1
    at_line_start = True
    while i < len(source):
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r":
            i += 1
            continue
        if at_line_start and c == "#":
            end = i
            while end < len(source) and (source[end] != "\n" or source[end - 1] == "\\"):
                end += 1
            line += source.count("\n", i, end)
            i = end
            continue
        at_line_start = False
        if source.startswith("//", i):
            while i < len(source) and source[i] != "\n":
                i += 1
            continue
        if source.startswith("/*", i):
            end = source.index("*/", i) + 2
            line += source.count("\n", i, end)
            i = end
            continue
        if c in "\"'":
            end = i + 1
            while source[end] != c:
                end += 2 if source[end] == "\\" else 1
            tokens.append(Token("string" if c == '"' else "char", source[i : end + 1], i, line))
            i = end + 1
            continue
        number = re.match(r"(0[xX][0-9a-fA-F']+|[0-9][0-9']*(\.[0-9]*)?([eE][-+]?[0-9]+)?)[uUlLfF]*", source[i:])
        if c.isdigit() and number:
            tokens.append(Token("number", number.group(0), i, line))
            i += len(number.group(0))
            continue
        word = re.match(r"[A-Za-z_][A-Za-z_0-9]*", source[i:])
        if word:
            tokens.append(Token("ident", word.group(0), i, line))
            i += len(word.group(0))
            continue
        for punctuator in PUNCTUATORS:
            if source.startswith(punctuator, i):
                tokens.append(Token("punct", punctuator, i, line))
                i += len(punctuator)
                break
        else:
            raise ValueError(f"cannot read {source[i]!r} on line {line}")
    return tokens


def matching(tokens, index):
    """The index of the bracket that closes tokens[index]."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    opener, closer = tokens[index].text, pairs[tokens[index].text]
    depth = 0
    for j in range(index, len(tokens)):
        if tokens[j].text == opener:
            depth += 1
        elif tokens[j].text == closer:
            depth -= 1
            if depth == 0:
                return j
    raise ValueError(f"unbalanced {opener} on line {tokens[index].line}")


def classify(tokens):
    """Marks each token with the kind of brace around it and its bracket depth."""
    stack = []
    depth_stack = []
    depth = 0
    declaration_start = 0
    for i, token in enumerate(tokens):
        token.context = stack[-1] if stack else "namespace"
        token.depth = depth
        text = token.text
        previous = tokens[i - 1].text if i > 0 else ""
        if text == "{":
            outer = token.context
            if outer == "code":
                kind = "code" if previous in BLOCK_OPENERS else "init"
            elif outer == "init":
                kind = "init"
            else:
                words = [t.text for t in tokens[declaration_start:i]]
                if previous in BODY_AFTER:
                    kind = "code"
                elif "namespace" in words or words[:2] == ["extern", '"C"']:
                    kind = "namespace"
                elif any(w in ("struct", "class", "enum", "union") for w in words) and "=" not in words:
                    kind = "class"
                else:
                    kind = "init"
            stack.append(kind)
            depth_stack.append(depth)
            depth = 0 if kind == "code" else depth
            if kind in ("namespace", "class", "code"):
                declaration_start = i + 1
        elif text == "}":
            if stack:
                stack.pop()
                depth = depth_stack.pop()
            if token.context != "init":
                declaration_start = i + 1
        elif text in "([":
            depth += 1
        elif text in ")]":
            depth -= 1
        elif text == ";" and depth == 0:
            declaration_start = i + 1
        token.after = stack[-1] if stack else "namespace"


class Mutant:
    def __init__(self, path, source, start, end, replacement, kind, line):
        self.path = path
        self.text = source[:start] + replacement + source[end:]
        self.kind = kind
        self.line = line
        self.original_line = source.splitlines()[line - 1].strip()


def literal_content(token):
    return token.text[1:-1]


def changed_character(literal):
    """The literal with one character changed: the middle one that is not
    part of an escape, a letter's case swapped, anything else made 'x'."""
    content = literal[1:-1]
    positions = []
    i = 0
    while i < len(content):
        if content[i] == "\\":
            i += 2
            continue
        positions.append(i)
        i += 1
    if not positions:
        return None
    at = positions[len(positions) // 2]
    c = content[at]
    if c.isalpha():
        new = c.swapcase()
    elif c == "x":
        new = "y"
    else:
        new = "x"
    return '"' + content[:at] + new + content[at + 1 :] + '"'


# Constructors of the check vocabulary (checkers/report_rows.h) that take the
# same arguments: a row or finding made by another is another kind of row.
# Fatal, Warns and Notes make a key row from a key and a message and a
# finding from a message alone.
ROW_SWAPS = {
    "Fatal": ["Warns", "Notes"],
    "Warns": ["Fatal", "Notes"],
    "Notes": ["Fatal", "Warns"],
    "FatalAndWarns": ["Fatal", "Warns"],
    "Stop": ["Fatal"],
}
# The key rows that may replace the text, and take nested rows third.
KEY_ROWS = {"Fatal", "Warns", "Notes"}


def top_level_elements(tokens, open_index):
    """(first, last) token indexes of each comma-separated element of a brace."""
    close = matching(tokens, open_index)
    elements = []
    start = open_index + 1
    j = start
    while j < close:
        if tokens[j].text in "({[":
            j = matching(tokens, j) + 1
            continue
        if tokens[j].text == ",":
            elements.append((start, j - 1))
            start = j + 1
        j += 1
    if start < close:
        elements.append((start, close - 1))
    return elements


def statement_bounds(tokens):
    """(first, last) token indexes of each simple statement in code."""
    statements = []
    start = None
    headers = set()
    for i, token in enumerate(tokens):
        if token.context != "code" or token.depth != 0:
            continue
        if token.text in ("if", "while", "for", "switch") and i + 1 < len(tokens) and tokens[i + 1].text == "(":
            headers.add(matching(tokens, i + 1))
        if start is None:
            if token.text not in ("{", "}", ";", "else"):
                start = i
            continue
        if token.text == ";":
            statements.append((start, i))
            start = None
        elif token.text == "}" or token.text == "{" and token.after == "code":
            start = None
    # A statement starts after a control header's closing parenthesis too.
    split = []
    for first, last in statements:
        cut = first
        for j in range(first, last):
            if j in headers or (tokens[j].text == ":" and tokens[cut].text in ("case", "default")):
                cut = j + 1
            elif tokens[j].text == "else":
                cut = j + 1
        split.append((cut, last))
    return split


def is_declaration(tokens, first, last):
    words = [t for t in tokens[first : last + 1]]
    if words[0].text in DECLARATION_STARTS:
        return True
    if len(words) > 2 and words[0].kind == "ident" and words[1].kind == "ident":
        return True
    if len(words) > 3 and words[0].kind == "ident" and words[1].text in ("*", "&") and words[2].kind == "ident" \
            and words[3].text in ("=", "(", "{"):
        return True
    return False


def mutants_of(path, root):
    source = open(os.path.join(root, path), encoding="utf-8").read()
    tokens = tokenize(source)
    classify(tokens)
    found = []

    def add(start, end, replacement, kind, line):
        found.append(Mutant(path, source, start, end, replacement, kind, line))

    def span_text(first, last):
        return source[tokens[first].start : tokens[last].end]

    arrays = set()
    for i, token in enumerate(tokens):
        if token.kind == "ident" and i + 2 < len(tokens) and tokens[i + 1].text == "[" \
                and token.context in ("namespace",):
            arrays.add(token.text)

    for i, token in enumerate(tokens):
        text = token.text
        spaced = source[token.start - 1 : token.start] == " " and source[token.end : token.end + 1] == " "
        if token.context == "code" and text in RELATIONAL and spaced:
            add(token.start, token.end, RELATIONAL[text], f"relational `{text}` -> `{RELATIONAL[text]}`", token.line)
        if token.context == "code" and text in LOGICAL:
            add(token.start, token.end, LOGICAL[text], f"logical `{text}` -> `{LOGICAL[text]}`", token.line)
        if token.kind == "number" and re.fullmatch(r"[0-9]+[uUlL]*", text):
            digits = re.match(r"[0-9]+", text).group(0)
            suffix = text[len(digits) :]
            value = int(digits)
            for new in ([1] if value == 0 else [value - 1, value + 1]):
                add(token.start, token.end, f"{new}{suffix}", f"constant {text} -> {new}{suffix}", token.line)
        if text in ("true", "false"):
            new = "false" if text == "true" else "true"
            add(token.start, token.end, new, f"constant {text} -> {new}", token.line)
        if token.context == "code" and text in ("if", "while") and tokens[i + 1].text == "(":
            close = matching(tokens, i + 1)
            condition = span_text(i + 2, close - 1)
            add(tokens[i + 2].start, tokens[close - 1].end, f"!({condition})", "negated condition", token.line)
        if token.kind == "string" and len(text) > 2 and tokens[i - 1].text != "extern":
            changed = changed_character(text)
            if changed:
                add(token.start, token.end, changed, "one character changed", token.line)
            if text.endswith('\\n"') and len(text) > 4:
                add(token.start, token.end, text[:-3] + '"', "line feed dropped", token.line)

    for first, last in statement_bounds(tokens):
        lead = tokens[first].text
        if lead in ("return", "case", "default") or is_declaration(tokens, first, last):
            continue
        add(tokens[first].start, tokens[last].end, ";", "statement deleted", tokens[first].line)
        # `=` and `+=` on texts: the target or the value is a text.
        for j in range(first, last):
            if tokens[j].depth != 0 or tokens[j].text not in ("=", "+="):
                continue
            target = [t.text for t in tokens[first:j] if t.kind == "ident"]
            textual = (target and re.search("message|text", target[-1], re.IGNORECASE)) \
                or tokens[j + 1].kind == "string"
            if textual:
                new = "+=" if tokens[j].text == "=" else "="
                add(tokens[j].start, tokens[j].end, new, f"text `{tokens[j].text}` -> `{new}`", tokens[j].line)

    # Tables: braces outside code.
    for i, token in enumerate(tokens):
        if token.text != "{" or token.after != "init":
            continue
        elements = top_level_elements(tokens, i)
        # Two adjacent rows of an array swapped.
        declared_array = any(t.text == "[" for t in tokens[max(0, i - 4) : i]) and token.context != "init"
        if declared_array:
            for (a_first, a_last), (b_first, b_last) in zip(elements, elements[1:]):
                a, b = span_text(a_first, a_last), span_text(b_first, b_last)
                if a != b:
                    start, end = tokens[a_first].start, tokens[b_last].end
                    between = source[tokens[a_last].end : tokens[b_first].start]
                    add(start, end, b + between + a, "adjacent rows swapped", tokens[a_first].line)

    # Rows in tables: braces outside code, where the constructors are called.
    for i, token in enumerate(tokens):
        if token.context != "init" or token.kind != "ident" or i + 1 >= len(tokens) or tokens[i + 1].text != "(":
            continue
        if tokens[i - 1].text == ".":
            continue
        for other in ROW_SWAPS.get(token.text, []):
            add(token.start, token.end, other, f"row `{token.text}` -> `{other}`", token.line)
        close = matching(tokens, i + 1)
        arguments = top_level_elements(tokens, i + 1)
        # A finding (a message alone) neither replaces nor nests.
        if token.text not in KEY_ROWS or len(arguments) < 2:
            continue
        if len(arguments) == 3 and tokens[arguments[2][1]].text in arrays:
            comma = source.rfind(",", 0, tokens[arguments[2][0]].start)
            add(comma, tokens[arguments[2][1]].end, "", f"link `{span_text(*arguments[2])}` dropped", token.line)
        replaced = close + 3 < len(tokens) and tokens[close + 1].text == "." and tokens[close + 2].text == "Replacing"
        if replaced:
            add(tokens[close + 1].start, tokens[close + 4].end, "", "`.Replacing()` dropped", token.line)
        else:
            add(tokens[close].end, tokens[close].end, ".Replacing()", "`.Replacing()` added", token.line)

    unique = []
    seen = {source}
    for mutant in found:
        if mutant.text not in seen:
            seen.add(mutant.text)
            unique.append(mutant)
    return unique


def generate(out, root, paths):
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "list.tsv"), "w", encoding="utf-8") as listing:
        number = 0
        for path in paths:
            for mutant in mutants_of(path, root):
                number += 1
                name = f"m{number:04d}"
                with open(os.path.join(out, name + ".src"), "w", encoding="utf-8") as copy:
                    copy.write(mutant.text)
                listing.write("\t".join([name, path, str(mutant.line), mutant.kind, mutant.original_line]) + "\n")
    print(number)


def read_equivalents(path):
    """Lines of `file | mutation | line as written | reason`."""
    equivalents = []
    for raw in open(path, encoding="utf-8"):
        if not raw.strip() or raw.startswith("#"):
            continue
        # The line as written may hold " | " itself; file, mutation and reason do not.
        head = raw.rstrip("\n").split(" | ", 2)
        parts = [p.strip() for p in head[:2] + head[2].rsplit(" | ", 1)] if len(head) == 3 else []
        if len(parts) != 4:
            raise ValueError(f"{path}: not `file | mutation | line | reason`: {raw.strip()}")
        equivalents.append(parts)
    return equivalents


def report(out, results_path, equivalents_path, root):
    listing = {}
    for raw in open(os.path.join(out, "list.tsv"), encoding="utf-8"):
        name, path, line, kind, original = raw.rstrip("\n").split("\t")
        listing[name] = (path, int(line), kind, original)
    results = {}
    for raw in open(results_path, encoding="utf-8"):
        name, result = raw.split()[:2]
        results[name] = result
    equivalents = read_equivalents(equivalents_path)
    used = set()

    def equivalent_reason(path, kind, original):
        for n, (e_path, e_kind, e_line, reason) in enumerate(equivalents):
            if e_path == path and e_kind == kind and e_line in (original, "*"):
                used.add(n)
                return reason
        return None

    files = {}
    survivors = []
    listed_equivalents = []
    for name, (path, line, kind, original) in sorted(listing.items()):
        counts = files.setdefault(path, {"mutants": 0, "uncompilable": 0, "equivalent": 0, "killed": 0,
                                         "survived": 0, "not run": 0})
        counts["mutants"] += 1
        result = results.get(name, "not run")
        if result == "uncompilable":
            counts["uncompilable"] += 1
            continue
        reason = equivalent_reason(path, kind, original)
        if reason is not None:
            counts["equivalent"] += 1
            listed_equivalents.append((path, line, kind, original, reason, result))
            continue
        if result == "survived":
            survivors.append(name)
        counts[result if result in counts else "killed"] += 1

    total = {k: sum(c[k] for c in files.values()) for k in
             ("mutants", "uncompilable", "equivalent", "killed", "survived", "not run")}
    print(f"mutants: {total['mutants']} ({total['uncompilable']} do not compile, {total['equivalent']} equivalent, "
          f"{total['killed']} killed, {total['survived']} survived, {total['not run']} not run)")
    print()
    print(f"{'file':34} {'mutants':>7} {'no build':>8} {'equiv':>5} {'killed':>6} {'survived':>8} {'score':>7}")
    for path, c in sorted(files.items()):
        judged = c["killed"] + c["survived"]
        score = f"{100.0 * c['killed'] / judged:.1f}%" if judged else "-"
        print(f"{path:34} {c['mutants']:7} {c['uncompilable']:8} {c['equivalent']:5} {c['killed']:6} "
              f"{c['survived']:8} {score:>7}")
    judged = total["killed"] + total["survived"]
    if judged:
        print(f"{'all':34} {total['mutants']:7} {total['uncompilable']:8} {total['equivalent']:5} "
              f"{total['killed']:6} {total['survived']:8} {100.0 * total['killed'] / judged:6.1f}%")
    print()
    print("Equivalent mutants:")
    for path, line, kind, original, reason, result in listed_equivalents:
        print(f"  {path}:{line}: {kind}: {original}\n      {reason} (ran: {result})")
    for n, (e_path, e_kind, e_line, reason) in enumerate(equivalents):
        if n not in used and e_line != "*" and e_path in files:
            print(f"  (not planted) {e_path}: {e_kind}: {e_line}")
    print()
    print(f"Survivors: {len(survivors)}")
    for name in survivors:
        path, line, kind, original = listing[name]
        before = open(os.path.join(root, path), encoding="utf-8").read().splitlines(keepends=True)
        after = open(os.path.join(out, name + ".src"), encoding="utf-8").read().splitlines(keepends=True)
        print(f"\n{name} {path}:{line}: {kind}")
        sys.stdout.writelines(difflib.unified_diff(before, after, "a/" + path, "b/" + path, n=1))
    return 1 if survivors else 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "generate":
        generate(argv[2], os.getcwd(), argv[3:])
        return 0
    if len(argv) == 5 and argv[1] == "report":
        return report(argv[2], argv[3], argv[4], os.getcwd())
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

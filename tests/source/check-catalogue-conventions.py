#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Each catalogue in translations/ keeps the conventions of translations/README.md: an ellipsis
is one character, a number stands before "%" with a no-break space, every text that counts
something has the language's plural forms, and each language says the glossary's terms in its
glossary's words (translations/glossary_LANG.tsv: an English source fragment, a tab, the word
every translation of a text holding that fragment must hold).
Usage: check-catalogue-conventions.py TRANSLATIONS_DIR
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

# Texts that count something, by context and source: their form follows the count.
COUNTED = {
    ("ScoreBoard", "%1 :-  %2 Correct Out Of %3 Attempts"),
    ("Chance", "%1: %2 right in %3. Chance alone gives %4 on average"),
}
# How many plural forms each language has, as Qt's Linguist tools write them.
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2}
# A number (a placeholder or digits) and then an ordinary space before a percent sign.
SPACE_BEFORE_PERCENT = re.compile(r"(%L?[0-9n]|[0-9]) %(?!L?[0-9n])")


def messages(catalogue):
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = "".join(message.find("source").itertext())
            translation = message.find("translation")
            forms = ["".join(form.itertext()) for form in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = ["".join(translation.itertext())]
            yield name, source, message.get("numerus") == "yes", forms


def glossary(translations, language):
    table = pathlib.Path(translations) / f"glossary_{language}.tsv"
    if not table.exists():
        return None
    return [line.split("\t") for line in table.read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#")]


def problems(catalogue, translations):
    language = catalogue.stem.split("_", 1)[1]
    terms = glossary(translations, language)
    if terms is None:
        yield f"no glossary_{language}.tsv beside it"
        terms = []
    for context, source, numerus, forms in messages(catalogue):
        where = f"{context}: {source!r}"
        for form in forms:
            if "..." in form:
                yield f"{where} writes three dots for an ellipsis: {form!r}"
            if SPACE_BEFORE_PERCENT.search(form):
                yield f"{where} has an ordinary space before %: {form!r}"
        if (context, source) in COUNTED:
            if not numerus:
                yield f"{where} counts something but has no plural forms"
            elif len(forms) != PLURAL_FORMS.get(language, 0) or not all(forms):
                yield f"{where} has {len(forms)} plural forms, not all filled"
        for fragment, word in terms:
            if fragment in source and not all(word.lower() in form.lower() for form in forms):
                yield f"{where} does not say {fragment!r} as {word!r}: {forms[0]!r}"


def main(translations):
    catalogues = sorted(pathlib.Path(translations).glob("*.ts"))
    failed = False
    for catalogue in catalogues:
        found = list(problems(catalogue, translations))
        for problem in found:
            print(f"FAIL: {catalogue.name}: {problem}")
        failed = failed or bool(found)
    if failed:
        return 1
    print(f"PASS: {len(catalogues)} catalogues keep the conventions")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

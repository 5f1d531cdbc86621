#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every text a player of a language meets keeps the conventions of translations/README.md: the
catalogues in translations/, and the launcher entry's and the software centre's texts in
src/assets/desktop/ (whose English summary and description the top CMakeLists.txt gives). An
ellipsis is one character, a number stands before "%" with a no-break space, the language's own
quotation marks and spaces, every text that counts something has the language's plural forms,
every English text of the launcher and the software centre has its translation in each language
with a catalogue, and each language says the glossary's terms in its glossary's words
(translations/glossary_LANG.tsv: an English source fragment, a tab, the word every translation of
a text holding that fragment must hold, and after another tab, where one is given, a word none
may hold; all matched without regard to case).
Usage: check-catalogue-conventions.py PROJECT_DIR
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
NO_BREAK = "\u00a0"
NARROW_NO_BREAK = "\u202f"
# French sets off its quotation marks and high punctuation with no-break spaces.
FRENCH_SPACING = [
    (re.compile(f"«(?![{NO_BREAK}{NARROW_NO_BREAK}])|(?<![{NO_BREAK}{NARROW_NO_BREAK}])»"),
     "a guillemet without a no-break space inside it"),
    (re.compile(f"(?<!{NARROW_NO_BREAK})[;!?]"), "no narrow no-break space before ; ! or ?"),
    (re.compile(f"(?<!{NO_BREAK}):"), "no no-break space before a colon"),
    (re.compile("'"), "a straight apostrophe"),
]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The software centre's texts a player reads, each translated.
METAINFO_TEXTS = ["summary", "description/p", "developer_name", "screenshots/screenshot/caption"]
# The launcher entry's, and those of them that are lists, parted by ";".
DESKTOP_KEYS = ["GenericName", "Comment", "Keywords"]
LIST_KEYS = {"Keywords"}


def catalogue_texts(catalogue):
    """(where, English source, translated forms) of each text of a catalogue, and whether it
    has plural forms."""
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = "".join(message.find("source").itertext())
            translation = message.find("translation")
            forms = ["".join(form.itertext()) for form in translation.iter("numerusform")]
            numerus = message.get("numerus") == "yes"
            if not numerus:
                forms = ["".join(translation.itertext())]
            yield (name, source), forms, numerus


def english_in_cmake(project):
    """The software centre's summary and description, as the top CMakeLists.txt sets them."""
    text = (project / "CMakeLists.txt").read_text(encoding="utf-8")
    summary = re.search(r'set\(QUORVEX_SUMMARY "([^"]*)"\)', text).group(1)
    description = re.search(r"set\(QUORVEX_DESCRIPTION \[=\[(.*?)\]=\]\)", text, re.S).group(1)
    return {"@QUORVEX_SUMMARY@": summary, "@QUORVEX_DESCRIPTION@": description}


def words(text):
    """The text with its line breaks and runs of ordinary spaces as one space; no-break spaces
    stay as they are."""
    return re.sub(r"[ \t\n]+", " ", text).strip()


def metainfo_texts(project):
    """Each English text of the software centre, and its translations by language."""
    metainfo = project / "src/assets/desktop/quorvex.metainfo.xml.in"
    placeholders = english_in_cmake(project)
    root = ElementTree.parse(metainfo).getroot()
    for path in METAINFO_TEXTS:
        parent_path, _, tag = path.rpartition("/")
        for parent in root.findall(parent_path) if parent_path else [root]:
            english, translated = None, {}
            for element in parent.findall(tag):
                text = words("".join(element.itertext()))
                if XML_LANG in element.attrib:
                    translated[element.get(XML_LANG)] = text
                else:
                    english = words(placeholders.get(text, text))
            yield f"{metainfo.name}: {tag}", english, translated


def desktop_texts(project):
    """Each English value of the launcher entry, and its translations by language."""
    entry = project / "src/assets/desktop/quorvex.desktop.in"
    values = {}
    for line in entry.read_text(encoding="utf-8").splitlines():
        key, equals, value = line.partition("=")
        if equals:
            values[key] = value
    def shown(key, value):
        return " ".join(value.split(";")).strip() if key in LIST_KEYS else value

    for key in DESKTOP_KEYS:
        translated = {}
        for name, value in values.items():
            found = re.fullmatch(rf"{key}\[(\w+)\]", name)
            if found:
                translated[found.group(1)] = shown(key, value)
        yield f"{entry.name}: {key}", shown(key, values[key]), translated


def glossary(translations, language):
    table = translations / f"glossary_{language}.tsv"
    if not table.exists():
        return None
    return [(line.split("\t") + [""])[:3] for line in table.read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#")]


def typography(language, where, form):
    if "..." in form:
        yield f"{where} writes three dots for an ellipsis: {form!r}"
    if SPACE_BEFORE_PERCENT.search(form):
        yield f"{where} has an ordinary space before %: {form!r}"
    if '"' in form:
        yield f"{where} has a straight quotation mark, not the language's own: {form!r}"
    if language == "fr":
        for rule, fault in FRENCH_SPACING:
            if rule.search(form):
                yield f"{where} has {fault}: {form!r}"


def problems(language, translations, project):
    terms = glossary(translations, language)
    if terms is None:
        yield f"no glossary_{language}.tsv beside it"
        terms = []
    texts = []
    for (context, source), forms, numerus in catalogue_texts(
            translations / f"quorvex_{language}.ts"):
        where = f"{context}: {source!r}"
        if (context, source) in COUNTED:
            if not numerus:
                yield f"{where} counts something but has no plural forms"
            elif len(forms) != PLURAL_FORMS.get(language, 0) or not all(forms):
                yield f"{where} has {len(forms)} plural forms, not all filled"
        texts.append((where, source, forms))
    for where, english, translated in [*metainfo_texts(project), *desktop_texts(project)]:
        if language not in translated:
            yield f"{where} {english!r} has no translation"
            continue
        texts.append((f"{where}[{language}]", english, [translated[language]]))
    for where, source, forms in texts:
        for form in forms:
            yield from typography(language, where, form)
        for fragment, word, never in terms:
            if fragment.lower() not in source.lower():
                continue
            if not all(word.lower() in form.lower() for form in forms):
                yield f"{where} does not say {fragment!r} as {word!r}: {forms[0]!r}"
            if never and any(never.lower() in form.lower() for form in forms):
                yield f"{where} says {fragment!r} as {never!r}: {forms[0]!r}"


def main(project):
    project = pathlib.Path(project)
    translations = project / "translations"
    catalogues = sorted(translations.glob("quorvex_*.ts"))
    failed = False
    for catalogue in catalogues:
        language = catalogue.stem.split("_", 1)[1]
        found = list(problems(language, translations, project))
        for problem in found:
            print(f"FAIL: {language}: {problem}")
        failed = failed or bool(found)
    if failed:
        return 1
    print(f"PASS: {len(catalogues)} languages keep the conventions, in their catalogues, "
          "launcher entry and software-centre texts")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

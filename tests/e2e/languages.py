# SPDX-License-Identifier: MIT
"""What the program says in each language it ships, as the scenarios read it: plain text,
except the fields ending in _pattern, which are regular expressions."""
import re
from typing import NamedTuple

NBSP = "\u00a0"  # before French ":" and "%", and before "%" in German and Spanish
NNBSP = "\u202f"  # the narrow one, before French ";" and "!"


class Words(NamedTuple):
    color_test: str
    card_test: str
    score: str
    exit: str
    refresh: str
    back: str
    back_key: str  # its access key
    try_again: str
    crystal_ball: str
    banner: str
    card_pattern: str  # a card's name: "10 of hearts", "Pik-Dame"
    place: str  # a card's place among the eight, for str.format
    drawn: str  # the verdict window's name, for str.format with the card
    dash: str  # between a window's own name and the program's title
    colon: str  # after a test's name
    right: str
    wrong: str
    black_card: str
    record: str  # the record window's own name
    record_menu: tuple  # the File menu's key and the record's entry key

    def drawn_pattern(self):
        """The verdict window's name, for any card."""
        before, after = self.drawn.split("{}")
        return f"{re.escape(before)}{self.card_pattern}{re.escape(after)}"

    def window_title(self, name, title):
        """A window named by what it holds, then the program's title."""
        return f"{name} {self.dash} {title}"


WORDS = {
    "en": Words(
        color_test="Pick The Right Color Card", card_test="Pick The Right Card", score="Score",
        exit="Exit", refresh="Refresh", back="Back", back_key="alt+b", try_again="TRY AGAIN",
        crystal_ball="Crystal ball", banner="The Most Popular Online Mystic Discussion Board.",
        card_pattern="[0-9JQKA]+[a-z]* of (clubs|diamonds|hearts|spades)",
        place="card {} of 8", drawn="Drawn: {}.", dash="-", colon=":",
        right="This is the Right Answer! Now take a deep breath, relax your mind and aim to "
              "predict the right answer again.",
        wrong="Incorrect: Don't lose hope! Relax, take a deep breath, keep a calm mind and "
              "guess again.",
        black_card="Black card", record="Your Record", record_menu=("f", "r")),
    "de": Words(
        color_test="Rot oder Schwarz", card_test="Die richtige Karte", score="Ergebnisse",
        exit="Beenden", refresh="Neu geben", back="Zurück", back_key="alt+z",
        try_again="NÄCHSTER VERSUCH", crystal_ball="Kristallkugel",
        banner="Das beliebteste Online-Forum für Mystik.",
        card_pattern="(Kreuz|Pik|Karo|Herz)-(Ass|König|Dame|Bube|[0-9]+)",
        place="Karte {} von 8", drawn="Gezogen: {}.", dash="–", colon=":",
        right="Richtig! Atmen Sie tief durch, entspannen Sie sich und versuchen Sie, erneut "
              "richtig vorherzusagen.",
        wrong="Falsch – aber nur Mut! Entspannen Sie sich, atmen Sie tief durch, bleiben Sie "
              "ruhig und raten Sie noch einmal.",
        black_card="Schwarze Karte", record="Ihr Verlauf", record_menu=("d", "v")),
    "fr": Words(
        color_test="Rouge ou noir", card_test="La bonne carte", score="Résultats",
        exit="Quitter", refresh="Redistribuer", back="Retour", back_key="alt+r",
        try_again="NOUVEL ESSAI", crystal_ball="Boule de cristal",
        banner="Le forum de discussion mystique en ligne le plus populaire.",
        card_pattern="(As|Roi|Dame|Valet|[0-9]+) de (trèfle|pique|carreau|cœur)",
        place="carte {} sur 8", drawn=f"Carte tirée{NBSP}: {{}}.", dash="–", colon=f"{NBSP}:",
        right=f"C’est la bonne réponse{NNBSP}! Respirez profondément, détendez-vous et tâchez "
              "de deviner juste à nouveau.",
        wrong=f"Mauvaise réponse{NBSP}: gardez espoir{NNBSP}! Détendez-vous, respirez "
              "profondément, restez calme et devinez à nouveau.",
        black_card="Carte noire", record="Votre historique", record_menu=("f", "h")),
    "es": Words(
        color_test="Carta roja o negra", card_test="Una carta entre ocho", score="Resultados",
        exit="Salir", refresh="Repartir", back="Volver", back_key="alt+v",
        try_again="OTRO INTENTO", crystal_ball="Bola de cristal",
        banner="El foro místico más popular de Internet.",
        card_pattern="(As|Rey|Reina|Jota|[0-9]+) de (tréboles|picas|diamantes|corazones)",
        place="carta {} de 8", drawn="Ha salido: {}.", dash="–", colon=":",
        right="¡Ha acertado! Ahora respire hondo, relaje la mente e intente acertar de nuevo.",
        wrong="Ha fallado: ¡no se desanime! Relájese, respire hondo, mantenga la calma y "
              "vuelva a intentarlo.",
        black_card="Carta negra", record="Su historial", record_menu=("a", "h")),
}


def language_of(player_language):
    """"de" for "de_DE.UTF-8"."""
    return player_language[:2]


def words(player_language):
    return WORDS[language_of(player_language)]

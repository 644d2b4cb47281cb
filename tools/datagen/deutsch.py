"""German messages of the language file DEUTSCH.TXT (UTF-8 here, CP437 on disk).

A "\n" inside a message becomes CR LF in the file. Where each message is shown
and how long it may be is checked by tests/data_files/message_layout_test.cpp.
"""

FILE_NAME = "DEUTSCH.TXT"
KEY = "D"
DESCRIPTION = "D = Deutsch (Umschalt+D drücken)"

MESSAGES = {
    # Hauptmenü: Einträge, Überschrift, Titel und Hilfezeilen.
    1: "Anwendungen, die vom Koprozessor profitieren",
    2: "Fraktale: Kurven, Baum, Farn und Julia-Menge",
    3: "Erde und Mond: eine 3D-Animation",
    4: "Berechnungen: Emulation gegen Koprozessor",
    5: "Programm beenden",
    6: "Hauptmenü",
    7: "Demonstration des Gleitkomma-Koprozessors",
    8: "Den Balken mit den Pfeiltasten, Pos1 und Ende bewegen.",
    9: "Mit der Eingabetaste den markierten Eintrag starten.",

    # Fraktal-Menü.
    10: "Hilbert-Kurve",
    11: "Verzweigter Baum",
    12: "Zwillingsdrachen-Kurve",
    13: "Farn durch Zufallsiteration",
    14: "Julia-Menge",
    15: "Zurück zum Hauptmenü",
    16: "Fraktale Grafiken",
    17: "Zurück zum Menü mit einer beliebigen Taste.",

    # Anwendungsliste.
    18: "Die Anwendungsliste APPLLST.TXT kann nicht gelesen werden.\n"
        "Sie muss im selben Verzeichnis wie das Programm stehen.",
    19: "Der Speicher reicht nicht für die Anwendungsliste APPLLST.TXT,\n"
        "oder die Datei enthält keine vollständige Zeile.",
    20: "Pfeile, Bild auf/ab, Pos1, Ende, Strg+Pos1, Strg+Ende: blättern   Esc: zurück",
    21: "Anwendungen, die von einem Gleitkomma-Koprozessor profitieren",
    22: "Programme dieser Art verbringen viel Zeit mit Gleitkomma-Arithmetik:",

    # Gemeinsame Texte der Vorführungen.
    23: "Taste Esc: Vorführung abbrechen",
    24: "Eingabetaste beim Zeichnen: Wechsel zwischen Koprozessor und Emulation",
    25: "Zinseszins mit stündlicher Gutschrift",
    26: "Koprozessorbetrieb - gerechnet wird in Hardware",
    27: "Emulationsbetrieb - gerechnet wird in Software",

    # Prüfungen beim Start.
    28: "Dieses Programm braucht eine EGA- oder VGA-Grafikkarte,\n"
        "in diesem Rechner wurde aber keine gefunden.\n"
        "\n"
        "Das Programm endet nach einem beliebigen Tastendruck.",
    29: "In diesem Rechner wurde kein Gleitkomma-Koprozessor gefunden.\n"
        "\n"
        "Die Vorführungen laufen daher nur mit der Software-Emulation. Jede\n"
        "zeigt an, um wie viel schneller sie mit einem Koprozessor wäre.\n"
        "\n"
        "Eingabetaste: weiter mit Emulation       Esc: Programm beenden",

    30: "Taste Esc: Zeichnen abbrechen",
    31: "Das Bild zeigt die Mandelbrot-Menge: alle Punkte c, bei denen die "
        "Iteration z = z\u00b2 + c, mit z = 0 begonnen, beschränkt bleibt. "
        "Beginnt man dieselbe Iteration mit einem festen c an jedem Punkt "
        "des Bildschirms, erhält man eine Julia-Menge. Nun berechnet das "
        "Programm die Julia-Menge zu c = 0,1089 - 0,6705i Punkt für Punkt, "
        "mit bis zu 32 Iterationen für jeden von über 200.000 Punkten. Ein "
        "eingebauter Koprozessor übernimmt diese Arbeit in jedem Fall. "
        "Eingabetaste startet, Esc führt zurück.",

    # Einträge des Rechenmenüs (34, 35 und 39 werden nicht angezeigt).
    32: "Zinseszins, stündlich",
    33: "Wertverlust, täglich",
    34: "(nicht benutzt)",
    35: "(nicht benutzt)",
    36: "Sinustabelle",
    37: "Quadratwurzeltabelle",
    38: "Arkustangens-Tabelle",
    39: "(nicht benutzt)",
    40: "Division durch 3,14159",
    41: "Multiplikation mit 3,14159",
    42: "Zurück zum Hauptmenü",
    43: "Rechenbeispiele",
    44: "Zurück zum Rechenmenü mit einer beliebigen Taste.",

    # Beschreibungen der Rechnungen 1 bis 7.
    45: "Ein Guthaben von $2000 bringt 9,8 Prozent Zinsen im Jahr, "
        "stündlich gutgeschrieben: In einem Jahr werden 8760-mal Zinsen "
        "berechnet und addiert, und jeder neue Kontostand wird angezeigt.\n"
        "\n"
        "Zuerst rechnet der Software-Emulator, danach der Koprozessor, "
        "falls einer eingebaut ist. Die Zeiten stehen links.",
    46: "Eine Maschine im Wert von $10000 verliert jedes Jahr 4 Prozent "
        "ihres Werts, Tag für Tag verbucht: 365 Schritte im Jahr, "
        "25 Jahre lang, insgesamt 9125 Schritte. Am Ende ist sie noch etwa "
        "$3679 wert, fast genau 10000 geteilt durch e.\n"
        "\n"
        "Zuerst rechnet der Software-Emulator, danach der Koprozessor, "
        "falls einer eingebaut ist.",
    47: "Der Sinus von 2000 Winkeln von 0 bis 5 (im Bogenmaß) wird "
        "berechnet und nacheinander angezeigt.\n"
        "\n"
        "Der Emulator setzt jeden Sinus aus einer langen Folge von "
        "Additionen und Multiplikationen in Software zusammen; der "
        "Koprozessor erledigt den größten Teil in Hardware.",
    48: "Die Quadratwurzeln von 2000 Zahlen von 0 bis 5 werden berechnet "
        "und nacheinander angezeigt.\n"
        "\n"
        "Der Koprozessor zieht eine Wurzel mit einem einzigen Befehl; der "
        "Emulator braucht für jede eine lange Folge von "
        "Ganzzahl-Operationen.",
    49: "Der Arkustangens von 2000 Zahlen von 0 bis 5 wird im Bogenmaß "
        "berechnet und nacheinander angezeigt.\n"
        "\n"
        "Der Koprozessor hat für den Arkustangens einen eigenen Befehl; "
        "der Emulator muss ihn aus vielen einfachen Rechenschritten "
        "zusammensetzen.",
    50: "2000 Zahlen von 1 bis 6 werden durch 3,14159 geteilt, und die "
        "Ergebnisse werden nacheinander angezeigt.\n"
        "\n"
        "Die Division ist in Software die langsamste Grundrechenart: Der "
        "Emulator arbeitet sich Bit für Bit durch die Stellen, der "
        "Koprozessor teilt in Hardware.",
    51: "2000 Zahlen von 0 bis 5 werden mit 3,14159 multipliziert, und die "
        "Ergebnisse werden nacheinander angezeigt.\n"
        "\n"
        "Schon eine Multiplikation kostet den Emulator Dutzende "
        "Ganzzahl-Befehle; der Koprozessor schafft sie mit einem einzigen.",

    # Titel der Rechnungen 2 bis 7 (Titel 1 ist Meldung 25).
    52: "Wertverlust mit täglicher Abschreibung",
    53: "Sinustabelle: 2000 Werte von 0 bis 5",
    54: "Quadratwurzeltabelle: 2000 Werte von 0 bis 5",
    55: "Arkustangens-Tabelle: 2000 Werte von 0 bis 5",
    56: "Divisionstabelle: x / 3,14159 für x von 1 bis 6",
    57: "Multiplikationstabelle: x * 3,14159 für x von 0 bis 5",

    58: "In diesem Rechner ist ein Gleitkomma-Koprozessor eingebaut.\n"
        "\n"
        "Die Vorführungen dieses Programms erledigen dieselbe Gleitkomma-Arbeit\n"
        "zweimal: zuerst mit dem Software-Emulator, der jede Operation mit\n"
        "gewöhnlichen Ganzzahl-Befehlen nachbildet, dann mit dem Koprozessor,\n"
        "der sie in Hardware ausführt. Beide Läufe werden mit der Stoppuhr\n"
        "gemessen, so dass Sie selbst vergleichen können.\n"
        "\n"
        "Weiter mit einer beliebigen Taste.",

    # Zeitanzeige und die Zeile, die ohne Koprozessor erscheint.
    59: "Rechenzeit im",
    60: "Koprozessorbetrieb",
    61: "Emulationsbetrieb",
    62: "(nicht benutzt)",
    63: "wäre hier",
    64: ".",
    65: "Anzahl der Werte:",

    # Schlussbild.
    66: "Demonstration des Gleitkomma-Koprozessors",
    67: "Dieselbe Arbeit wurde hier zweimal erledigt:",
    68: "vom Software-Emulator, Schritt für Schritt mit Ganzzahlen,",
    69: "und vom Koprozessor, direkt in der Hardware.",
    70: "Vielen Dank fürs Zuschauen!",
    71: "Dieser Rechner hat einen Koprozessor. Jedes Programm, das mit "
        "Gleitkommazahlen rechnet, profitiert sofort davon, ohne dass es "
        "geändert werden muss.",
    72: "Das Programm endet mit einem beliebigen Tastendruck.",

    # Erde-Mond-Vorführung.
    73: "Zurück zum Hauptmenü mit einer beliebigen Taste.",
    74: "Jedes Bild dieser Animation wird mit Gleitkommazahlen berechnet: "
        "Drehung, Perspektive und der Test auf verdeckte Flächen. Wer soll "
        "rechnen?",
    75: "Taste 1: Rechnen mit dem Koprozessor",
    76: "Taste 2: Rechnen mit der Software-Emulation",

    77: "Zu wenig freier Speicher: Die Zahl oben gibt die freien Bytes an,\n"
        "das Programm braucht aber mindestens 64000.\n"
        "\n"
        "Das Programm endet nach einem beliebigen Tastendruck.",

    # Koprozessor-Hinweise der Grafik-Vorführungen (78 bis 83) und der
    # Rechnungen 1 bis 7 (84 bis 90).
    78: "bis zu 5-mal schneller",
    79: "bis zu 7-mal schneller",
    80: "bis zu 8-mal schneller",
    81: "bis zu 6-mal schneller",
    82: "bis zu 6-mal schneller",
    83: "bis zu 4-mal schneller",
    84: "bis zu 3-mal schneller",
    85: "bis zu 4-mal schneller",
    86: "bis zu 6-mal schneller",
    87: "bis zu 4-mal schneller",
    88: "bis zu 6-mal schneller",
    89: "bis zu 3-mal schneller",
    90: "bis zu 3-mal schneller",

    91: "Der Grafiktreiber konnte nicht angemeldet werden.\n"
        "\n"
        "Das Programm endet nach einem beliebigen Tastendruck.",
    92: "Dieser Rechner hat keinen Koprozessor. Mit einem Koprozessor "
        "liefe jedes Programm schneller, das mit Gleitkommazahlen rechnet, "
        "ganz ohne Änderung am Programm.",
}

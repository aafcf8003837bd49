#!/usr/bin/env python3
"""Writes builtin/Bangla/uni2bijoy.json: reordered Unicode Bangla to the Bijoy encoding.

The members are applied in order, so each group below sees only what the groups before it left.
"""

import json
from pathlib import Path

JOINER = "[\\u200C\\u200D]"
NUKTA = "\\u09BC"
PRE_KAR = "[\\u09BF\\u09C7\\u09C8]"
WORD_START = "(?<![\\u0980-\\u09FF\\u200C\\u200D])"


def pairs(table):
    words = table.split()
    return list(zip(words[::2], words[1::2]))


# First, because the encoding uses the code points of these quotation marks for parts of conjuncts.
PUNCTUATION = pairs("‘ Ô  ’ Õ  “ Ò  ” Ó  – -  — Ñ  । |  ॥ \\  ৳ $$")

# Reordering leaves a left-hand vowel sign between a letter and its nukta or joiner.
SPELLING = [
    (f"([ডঢয])({PRE_KAR}){NUKTA}", "$2$1\u09bc"),
    (f"র({PRE_KAR})({JOINER})", "$1র$2"),
    (f"ড{NUKTA}", "\u09dc"),
    (f"ঢ{NUKTA}", "\u09dd"),
    (f"য{NUKTA}", "\u09df"),
    ("ত্\\u200D", "ৎ"),
]

# At the start of a word these two signs have no head stroke.
INITIAL_SIGNS = [(WORD_START + "ে", "†"), (WORD_START + "ৈ", "ˆ")]

# The reph already stands behind its conjunct, so its halant joins nothing.
REPH = [("(?<!্)র্", "©")]

LONG_CONJUNCTS = pairs("""
    ক্ষ্ণ ¶è  ক্ষ্ব ¶¡  ক্ষ্ম ²  ঙ্ক্ষ •¶  চ্ছ্ব ”Q¡  জ্জ্ব ¾¡  ত্ত্ব Ë¡  ন্ত্ব šÍ¡  ন্ত্র š¿  ন্তু š‘  ন্দ্ব ›Ø
    ম্প্র ¤cÖ  ম্ভ্র ¤£  ষ্ক্র ®Œ  ষ্প্র ®cÖ  স্ক্র ¯Œ  স্ত্র ¯¿  স্তু ¯‘  স্প্র ¯cÖ
""")

CONJUNCTS = pairs("""
    ক্ক °  ক্ট ±  ক্ত ³  ক্ব K¡  ক্ম ´  ক্ল K¬  ক্ষ ¶  ক্স ·  গ্গ ¹  গ্দ º  গ্ধ »
    ঙ্ক ¼  ঙ্খ •L  ঙ্গ ½  ঙ্ঘ •N  ঙ্ম •g  চ্চ ”P  চ্ছ ”Q  চ্ঞ ”T  জ্জ ¾  জ্ঝ À  জ্ঞ Á  জ্ব R¡
    ঞ্চ Â  ঞ্ছ Ã  ঞ্জ Ä  ঞ্ঝ Å  ট্ট Æ  ট্ব U¡  ড্ড Ç  ণ্ট È  ণ্ঠ É  ণ্ড Ê  ত্ত Ë  ত্থ Ì  ত্ব Z¡  থ্ব _¡
    দ্গ ˜M  দ্ঘ ™N  দ্দ Ï  দ্ধ ×  দ্ব Ø  দ্ভ ™¢  দ্ম Ù  ধ্ব aŸ
    ন্ট ›U  ন্ঠ Ú  ন্ড Û  ন্ত šÍ  ন্থ š’  ন্দ ›`  ন্ধ Ü  ন্ব š^  ন্স Ý
    প্ট Þ  প্ত ß  প্প à  প্স á  ফ্ল d¬  ব্জ â  ব্দ ã  ব্ধ ä  ব্ব eŸ
    ম্প ¤ú  ম্ফ ç  ম্ব ¤^  ম্ভ ¤¢  ম্ম ¤§  ম্ল ¤ø  ল্ক é  ল্গ ê  ল্ট ë  ল্ড ì  ল্প í  ল্ফ î  শ্চ ð  শ্ছ ñ
    ষ্ক ®‹  ষ্ট ó  ষ্ঠ ô  ষ্ণ ò  ষ্প ®ú  ষ্ফ õ  ষ্ম ®§
    স্ক ¯‹  স্খ ö  স্ট ÷  স্ত ¯Í  স্থ ¯’  স্প ¯ú  স্ফ ù  স্ব ¯^  স্ম ¯§  স্ল ¯ø
    হ্ণ nè  হ্ন ý  হ্ব nŸ  হ্ম þ  হ্ল n¬
""")

RA_FORMS = pairs("ক্র µ  গ্র MÖ  ত্র Î  প্র cÖ  ভ্র å  শ্র kÖ  ্রু ªæ  ্রূ ªƒ  ্র ª")

# The ya form, and the letters that hang below any consonant without a conjunct of its own.
SUBJOINED = pairs("্য ¨  ্ণ œ  ্ন œ  ্ব ¦  ্ম ¥  ্ল ø")

LIGATURES = pairs("গু ¸  শু ï  হু û  হৃ ü  রু iæ  রূ iƒ  (?<=[Îå¿Ö])ু æ  (?<=[Îå¿Ö])ূ ƒ")

LETTERS = pairs("""
    অ A  আ Av  ই B  ঈ C  উ D  ঊ E  ঋ F  ঌ 9  এ G  ঐ H  ও I  ঔ J
    ক K  খ L  গ M  ঘ N  ঙ O  চ P  ছ Q  জ R  ঝ S  ঞ T  ট U  ঠ V  ড W  ঢ X  ণ Y  ত Z  থ _  দ `  ধ a  ন b
    প c  ফ d  ব e  ভ f  ম g  য h  র i  ল j  শ k  ষ l  স m  হ n  \u09dc o  \u09dd p  \u09df q  ৎ r
""")

SIGNS = pairs("ং s  ঃ t  ঁ u  া v  ি w  ী x  ু y  ূ ~  ৃ „  ে ‡  ৈ ‰  ৗ Š  ্ &")

DIGITS = [(chr(0x09E6 + digit), str(digit)) for digit in range(10)]

INVISIBLE = [(f"{JOINER}|{NUKTA}", "")]

MEMBERS = (PUNCTUATION + SPELLING + INITIAL_SIGNS + REPH + LONG_CONJUNCTS + CONJUNCTS + RA_FORMS + SUBJOINED
           + LIGATURES + LETTERS + SIGNS + DIGITS + INVISIBLE)

if __name__ == "__main__":
    assert len(dict(MEMBERS)) == len(MEMBERS), "a pattern occurs twice"
    target = Path(__file__).resolve().parents[1] / "builtin/Bangla/uni2bijoy.json"
    target.write_text(json.dumps(dict(MEMBERS), ensure_ascii=False, indent=2) + "\n", encoding="utf-8")

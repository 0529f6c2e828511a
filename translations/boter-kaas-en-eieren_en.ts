<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>Files</name>
    <message>
        <source>Het bestand &quot;%1&quot; is vergrendeld door een ander programma</source>
        <translation>The file &quot;%1&quot; is locked by another program</translation>
    </message>
    <message>
        <source>De map &quot;%1&quot; bestaat niet meer</source>
        <translation>The folder &quot;%1&quot; no longer exists</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; is te groot: de eerste %2 regels eindigen niet binnen %3 MB</source>
        <translation>The file &quot;%1&quot; is too large: its first %2 lines do not end within %3 MB</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden; het blijft zoals het is</source>
        <translation>The file &quot;%1&quot; cannot be read; it is left as it is</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; staat het opslaan in de weg: het is niet van het spel, of dit account mag het niet lezen</source>
        <translation>The file &quot;%1&quot; is in the way of the save: it is not the game&apos;s, or this account may not read it</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; houdt een onderbroken opslag vast die dit account niet mag afronden</source>
        <translation>The file &quot;%1&quot; holds an interrupted save that this account may not finish</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Het spelletje is afgelopen, Mickey Wint.</source>
        <translation>The game is over, Mickey wins.</translation>
    </message>
    <message>
        <source>Het spelletje is afgelopen, Donald Wint.</source>
        <translation>The game is over, Donald wins.</translation>
    </message>
    <message>
        <source>Het spelletje is afgelopen, niemand heeft gewonnen.</source>
        <translation>The game is over, nobody has won.</translation>
    </message>
</context>
<context>
    <name>PlayerBar</name>
    <message>
        <source>Afspelen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pauze</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Score opslaan</source>
        <translation>Save score</translation>
    </message>
    <message>
        <source>Vul je naam hier in!</source>
        <translation>Fill in your name here!</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>leeg</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Mickey is aan de beurt</source>
        <translation>Mickey&apos;s turn</translation>
    </message>
    <message>
        <source>Donald is aan de beurt</source>
        <translation>Donald&apos;s turn</translation>
    </message>
    <message>
        <source>Vak %1, %2</source>
        <translation>Square %1, %2</translation>
    </message>
    <message>
        <source>Mickey: %1 gewonnen</source>
        <translation>Mickey: %1 won</translation>
    </message>
    <message>
        <source>Donald: %1 gewonnen</source>
        <translation>Donald: %1 won</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Boter, kaas en eieren</source>
        <translation>Noughts and Crosses</translation>
    </message>
    <message>
        <source>Mickey: gewonnen</source>
        <translation>Mickey: won</translation>
    </message>
    <message>
        <source>Donald: gewonnen</source>
        <translation>Donald: won</translation>
    </message>
    <message>
        <source>Donald is aan de beurt</source>
        <translation>Donald&apos;s turn</translation>
    </message>
    <message>
        <source>Mickey is aan de beurt</source>
        <translation>Mickey&apos;s turn</translation>
    </message>
    <message>
        <source>X Mickey:</source>
        <translation>X Mickey:</translation>
    </message>
    <message>
        <source>O Donald:</source>
        <translation>O Donald:</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>Speelbord</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Plaatje van vak 7</source>
        <translation>Picture of square 7</translation>
    </message>
    <message>
        <source>Plaatje van vak 8</source>
        <translation>Picture of square 8</translation>
    </message>
    <message>
        <source>Plaatje van vak 9</source>
        <translation>Picture of square 9</translation>
    </message>
    <message>
        <source>Plaatje van vak 4</source>
        <translation>Picture of square 4</translation>
    </message>
    <message>
        <source>Plaatje van vak 5</source>
        <translation>Picture of square 5</translation>
    </message>
    <message>
        <source>Plaatje van vak 6</source>
        <translation>Picture of square 6</translation>
    </message>
    <message>
        <source>Plaatje van vak 3</source>
        <translation>Picture of square 3</translation>
    </message>
    <message>
        <source>Vak 4</source>
        <translation>Square 4</translation>
    </message>
    <message>
        <source>Plaatje van vak 2</source>
        <translation>Picture of square 2</translation>
    </message>
    <message>
        <source>Plaatje van vak 1</source>
        <translation>Picture of square 1</translation>
    </message>
    <message>
        <source>Vak 1</source>
        <translation>Square 1</translation>
    </message>
    <message>
        <source>Vak 2</source>
        <translation>Square 2</translation>
    </message>
    <message>
        <source>Vak 3</source>
        <translation>Square 3</translation>
    </message>
    <message>
        <source>Vak 6</source>
        <translation>Square 6</translation>
    </message>
    <message>
        <source>Vak 9</source>
        <translation>Square 9</translation>
    </message>
    <message>
        <source>Vak 8</source>
        <translation>Square 8</translation>
    </message>
    <message>
        <source>Vak 7</source>
        <translation>Square 7</translation>
    </message>
    <message>
        <source>Vak 5</source>
        <translation>Square 5</translation>
    </message>
    <message>
        <source>Gewonnen door Donald</source>
        <translation>Won by Donald</translation>
    </message>
    <message>
        <source>Gewonnen door Mickey</source>
        <translation>Won by Mickey</translation>
    </message>
    <message>
        <source>&amp;Helemaal opnieuw beginnen</source>
        <translation>Start all &amp;over</translation>
    </message>
    <message>
        <source>Muziekspeler</source>
        <translation>Music player</translation>
    </message>
    <message>
        <source>&amp;Ronde opnieuw spelen</source>
        <translation>&amp;Replay the round</translation>
    </message>
    <message>
        <source>&amp;Stoppen met het spel</source>
        <translation>&amp;Stop playing</translation>
    </message>
    <message>
        <source>Muziekbestanden</source>
        <translation>Music files</translation>
    </message>
    <message>
        <source>&amp;Voeg muziek toe</source>
        <translation>&amp;Add music</translation>
    </message>
    <message>
        <source>Muziekmap</source>
        <translation>Music folder</translation>
    </message>
    <message>
        <source>Scheidingslijn</source>
        <translation>Divider</translation>
    </message>
    <message>
        <source>&amp;Donald is de computer</source>
        <translation>&amp;Donald is the computer</translation>
    </message>
    <message>
        <source>&amp;Niveau:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>Makkelijk|Gewoon|Onverslaanbaar</source>
        <translation>Easy|Normal|Unbeatable</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>door de kaasmakers van 2026</source>
        <translation>by the cheesemakers of 2026</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>TF, &amp;události celkem</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>TF, &amp;KES celkem</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>TF, KES ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>TF, KES CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>TF, KES RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>TF, KES BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>TF, TFm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>TF, KES TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>TF, &amp;SVES celkem</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>TF, SVES ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>TF, SVES CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>TF, SVES RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>TF, TFmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>TF, PAUZA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>TF, SVES TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>TF, &amp;ruční</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>TF, &amp;celý záznam</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>TF, &amp;artefakty</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>TF, k tisku</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>TF, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>TF, STmax</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>&amp;EKG signál</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>&amp;Průměrné EKG</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>E&amp;ktopické EKG</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>Variabilita &amp;RR-TF</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Smazat skupiny...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Nová analýza, rychlá</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Různé</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabulka</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>&amp;Ischemická zátěž</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>Úprava &amp;komentáře</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Kvalita</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Baterie</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Elektroda ZAP-VYP</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;ervis</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Databáze</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>Na&amp;číst...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Uložit...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Odstranit...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archivovat...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Adresáře...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parametry...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Barvy...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Volby...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>Nastavení &amp;hardwaru...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>Nastavení a&amp;rchivu...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Nastavení &amp;tiskárny...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Obsah	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>&amp;HRtrend</source>
        <translation>&amp;TF trend</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>&amp;ST trend</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 úroveň, CH1 sklon</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 úroveň, CH2 sklon</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 úroveň, CH2 úroveň</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Tvary</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>&amp;Celé EKG</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Události</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>HR&amp;V</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Pacient</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Přečíst</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabulka</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>Soubor PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Pozor!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Uložit změny?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Načtěte prosím data pacienta!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Do aktuálního datového adresáře nelze zapisovat, disk je pravděpodobně plný nebo chráněný proti zápisu.
 Zvolte prosím jiný datový adresář na jiném disku!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>Databáze pojme méně než 1000 záznamů.
 Zvolte prosím jiný datový adresář nebo odstraňte některé záznamy!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SYSTÉM VIROVU PRO ÚPLNÝ ZÁZNAM EKG </translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Holterovský systém EKG s úplným záznamem

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>Jednotka IRDA nenalezena!
Zkontrolujte prosím připojení a NASTAVENÍ HARDWARU!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Sériový port nelze otevřít!
Port používá jiný program
nebo není nainstalován.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Chyba čtení Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>Zobrazený záznam obsahuje neuložené změny.
Přečtení rekordéru jej nahradí a změny budou ztraceny.
Přesto rekordér přečíst?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>HLEDÁNÍ</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>ČTENÍ ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>CHYBA KOMUNIKACE !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Modul IRDA nenalezen!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>Přenos se nezdařil!
Opakujte jej prosím!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Port nelze otevřít!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Čtení  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Čtení  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Čtení  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
</TS>

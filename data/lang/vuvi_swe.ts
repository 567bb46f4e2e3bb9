<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>HF, &amp;händelser totalt</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>HF, &amp;VES totalt</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>HF, VES ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>HF, VES CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>HF, VES RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>HF, VES BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>HF, HFm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>HF, VES TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>HF, &amp;SVES totalt</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>HF, SVES ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>HF, SVES CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>HF, SVES RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>HF, HFmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>HF, PAUS</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>HF, SVES TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>HF, &amp;manuell</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>HF, &amp;hela registreringen</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>HF, &amp;artefakter</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>HF, till utskrift</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>HF, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>HF, STmax</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>&amp;EKG-signal</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>&amp;Medelvärdes-EKG</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>E&amp;ktopiskt EKG</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>&amp;RR-HF-variabilitet</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Ta bort grupper...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Ny analys, snabb</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Övrigt</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabell</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>&amp;Ischemibörda</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>Redigera &amp;kommentar</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Kvalitet</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Batteri</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Elektrod PÅ-AV</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;ervice</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Databas</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Hämta...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Spara...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Ta bort...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Arkivera...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Kataloger...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parametrar...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Färger...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Alternativ...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>&amp;Maskinvaruinställningar...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>&amp;Arkivinställningar...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>&amp;Skrivarinställningar...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Innehåll	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;HRtrend</source>
        <translation>&amp;HF-trend</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>&amp;ST-trend</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 nivå, CH1 lutning</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 nivå, CH2 lutning</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 nivå, CH2 nivå</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Former</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>&amp;Hela EKG</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Händelser</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>HR&amp;V</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Patient</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Läs av</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>PDF-fil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Observera!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Spara ändringarna?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Hämta patientdata!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Den aktuella datakatalogen är inte skrivbar, troligen är disken full eller skrivskyddad.
 Välj en annan datakatalog på en annan disk!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>Databasen rymmer färre än 1000 registreringar.
 Välj en annan datakatalog eller ta bort några registreringar!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>VIROVU EKG-SYSTEM MED FULLSTÄNDIG REGISTRERING </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Långtids-EKG-system (Holter) med fullständig registrering

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>IRDA-enheten hittades inte!
Kontrollera anslutningarna och MASKINVARUINSTÄLLNINGARNA!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Serieporten kan inte öppnas!
Porten används av ett annat program
eller är inte installerad.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Läsfel i Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>Den visade registreringen har ändringar som inte är sparade.
Avläsningen av registreringsenheten ersätter den och ändringarna går förlorade.
Läsa av registreringsenheten ändå?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>SÖKER</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>HÄMTAR ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>KOMMUNIKATIONS FEL !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Kan ej hitta IRDA modulen!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>Registreringen var ej OK!
Var god upprepa!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Kan ej öppna porten!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Hämta-DATA  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Hämta-DATA  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Hämta-DATA  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
</TS>

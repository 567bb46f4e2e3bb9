<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>FC, &amp;totale eventi</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>FC, totale &amp;BEV</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>FC, BEV ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>FC, BEV CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>FC, BEV RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>FC, BEV BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>FC, FCm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, BEV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>FC, totale B&amp;ESV</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>FC, BESV ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>FC, BESV CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>FC, BESV RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>FC, FCmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>FC, PAUSA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>FC, BESV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>FC, &amp;manuale</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>FC, registrazione &amp;completa</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>FC, &amp;artefatti</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>FC, da stampare</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>FC, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>FC, STmax</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>Segnale &amp;ECG</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>ECG &amp;medio</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>ECG e&amp;ctopico</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>Variabilità &amp;RR-FC</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Elimina gruppi...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Nuova analisi, veloce</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Varie</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabella</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>Carico &amp;ischemico</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>Modifica &amp;commento</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Qualità</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Batteria</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Elettrodo ON-OFF</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>A&amp;ssistenza</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Carica...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Rimuovi...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archivia...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Cartelle...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parametri...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Colori...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>Impostazioni &amp;hardware...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>Impostazioni a&amp;rchivio...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Impostazioni s&amp;tampante...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Sommario	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>&amp;HRtrend</source>
        <translation>Andamento &amp;FC</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>Andamento &amp;ST</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 livello, CH1 pendenza</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 livello, CH2 pendenza</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 livello, CH2 livello</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Forme</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>ECG &amp;completo</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Eventi</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>HR&amp;V</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Paziente</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Leggi</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Caricare i dati del paziente!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>La cartella dati corrente non è scrivibile: probabilmente il disco è pieno o protetto da scrittura.
 Scegliere un&apos;altra cartella dati su un altro disco!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>Il database può contenere meno di 1000 registrazioni.
 Scegliere un&apos;altra cartella dati o rimuovere alcune registrazioni!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEMA ECG VIROVU A REGISTRAZIONE COMPLETA </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Sistema Holter ECG a registrazione completa

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>Box IRDA non trovato!
Controllare i collegamenti e le IMPOSTAZIONI HARDWARE!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Impossibile aprire la porta seriale!
La porta è occupata da un altro programma
o non è installata.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Errore di lettura Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>La registrazione visualizzata contiene modifiche non salvate.
La lettura del registratore la sostituisce e le modifiche vanno perse.
Leggere comunque il registratore?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>RICERCA</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>LETTURA ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>ERRORE DI COMUNICAZIONE !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Modulo IRDA non trovato!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>La lettura non è riuscita!
Ripeterla, prego!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Impossibile aprire la porta!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Lettura  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Lettura  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Lettura  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>

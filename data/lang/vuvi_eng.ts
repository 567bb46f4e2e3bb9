<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>HR, &amp;event sum</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>HR, &amp;VES sum</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>HR, ves ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>HR, ves CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>HR, ves RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>HR, ves BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>HR, HRm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>HR, ves TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>HR, &amp;sves sum</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>HR, sves ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>HR, sves CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>HR, sves RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>HR, HRmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>HR, PAUSE</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>HR, sves TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>HR, &amp;manual</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>HR, &amp;full discl</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>HR, &amp;artifacts</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>HR, to printer</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>HR, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>HR, STmax</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>&amp;ECGsignal</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>&amp;Average ECG signal</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>E&amp;ctopic ECG signal</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>&amp;RR-HR variability</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Delete groups...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;New analysis, fast</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Misc</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>&amp;ISCH Burden</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>&amp;Comment edit</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Quality</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Battery</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Lead ON-OFF</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;ervice</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>D&amp;Base</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Load...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Remove...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archive...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Directories...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>Set&amp;up</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parameters...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Color...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Option...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>&amp;Hardware setup...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>&amp;Archive setup...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Printer &amp;setup...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Contents	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;HRtrend</source>
        <translation>&amp;HRtrend</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>&amp;STtrend</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 level, CH1 slope</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 level, CH2 slope</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 level, CH2 level</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>F&amp;orms</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>ECG&amp;Full</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Events</translation>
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
        <translation>Rea&amp;d</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Load patient data, please!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>FULL DISCLOSURE ECG VIROVU SYSTEM </translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Full disclosure ECG holter system

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>IRDA box not found!
Please check connections and HARDWARE SETUP!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Cannot open the serial port!
The port is engaged by other program
or not installed.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Virovu read error</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>SEARCHING</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>READING ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>COMMUNICATION ERROR !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Irda modul not found!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>Recording was not successful!
Please, repeat it !</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Unable to open port !</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>RecRead  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>RecRead  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>RecRead  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>FC, &amp;total événements</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>FC, total &amp;ESV</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>FC, ESV ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>FC, ESV CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>FC, ESV RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>FC, ESV BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>FC, FCm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, ESV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>FC, total E&amp;SSV</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>FC, ESSV ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>FC, ESSV CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>FC, ESSV RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>FC, FCmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>FC, PAUSE</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>FC, ESSV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>FC, &amp;manuel</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>FC, &amp;intégralité</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>FC, &amp;artéfacts</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>FC, à imprimer</translation>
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
        <translation>Signal &amp;ECG</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>ECG &amp;moyen</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>ECG &amp;ectopique</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>Variabilité &amp;RR-FC</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Supprimer des groupes...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Nouvelle analyse rapide</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Divers</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>Charge &amp;ischémique</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>&amp;Modifier le commentaire</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Qualité</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Pile</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Électrode ON-OFF</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;ervice</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Base</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archiver...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Répertoires...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Couleurs...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>Configuration &amp;matérielle...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>Configuration de l&apos;&amp;archive...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Configuration de l&apos;&amp;imprimante...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Sommaire	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;HRtrend</source>
        <translation>Tendance &amp;FC</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>Tendance &amp;ST</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 niveau, CH1 pente</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 niveau, CH2 pente</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 niveau, CH2 niveau</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Formes</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>ECG &amp;complet</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Événements</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>VF&amp;C</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Patient</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Veuillez charger les données du patient !</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Le répertoire de données actuel n&apos;est pas accessible en écriture : le disque est probablement plein ou protégé en écriture.
 Veuillez choisir un autre répertoire de données sur un autre disque !</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>La base de données ne peut contenir que moins de 1000 enregistrements.
 Veuillez choisir un autre répertoire de données ou supprimer des enregistrements !</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SYSTÈME ECG VIROVU À ENREGISTREMENT INTÉGRAL </translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Système Holter ECG à enregistrement intégral

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>Boîtier IRDA introuvable !
Veuillez vérifier les connexions et la CONFIGURATION MATÉRIELLE !</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Impossible d&apos;ouvrir le port série !
Le port est occupé par un autre programme
ou n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Erreur de lecture Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>L&apos;enregistrement affiché contient des modifications non enregistrées.
La lecture de l&apos;enregistreur le remplace et les modifications sont perdues.
Lire l&apos;enregistreur quand même ?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>RECHERCHE</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>LECTURE ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>ERREUR DE COMMUNICATION !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Module IRDA introuvable !</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>La lecture a échoué !
Veuillez la recommencer !</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Impossible d&apos;ouvrir le port !</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Lecture  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Lecture  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Lecture  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>

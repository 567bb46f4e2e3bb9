<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>Le répertoire de données actuel n&apos;est pas accessible en écriture !</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>Espace insuffisant sur le lecteur actuel pour un archivage sûr !</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>Le répertoire de données actuel ne contient pas de base de données ou elle est endommagée !</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Le répertoire de données sélectionné n&apos;est pas le bon !</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Erreur lors de la vérification !</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Fermez toutes les applications en cours et réessayez !
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Si la vérification échoue encore, recommencez l&apos;archivage !</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Vérification réussie.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>Le répertoire d&apos;archive est prêt.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Copie sur CD.
	Fermez le programme et copiez le contenu du répertoire %s sur le CD. Laissez le CD dans le lecteur !

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Vérifier la configuration.
	Relancez le programme et vérifiez que le répertoire choisi dans %s désigne l&apos;emplacement de la copie !

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Vérification.
	Choisissez le menu %s et appuyez sur le bouton %s !</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Archivage</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Erreur lors de l&apos;archivage !

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Veuillez vérifier si la base de données est vide ou endommagée !</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Veuillez vérifier qu&apos;il y a assez d&apos;espace sur le disque !</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Utilisez uniquement des nombres entiers ici !</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>La limite minimale est de 10 Mo !</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>Fichier de la liste des patients introuvable. Veuillez vérifier la configuration et le support de données !</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Copié : %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>%d enregistrements copiés sur %d.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>La destination de l&apos;archive est le dossier de cette base de données ou son dossier ARCHIV (%s), et non le support d&apos;archive ! Copiez ARCHIV sur le support et choisissez le support comme destination de l&apos;archive.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>Le support d&apos;archive est plein : %d des %d fichiers de l&apos;archive manquent ou sont incomplets (%s). Copiez ARCHIV sur un support ayant assez d&apos;espace libre !</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Can&apos;t read the recording </source>
        <translation>Impossible de lire l&apos;enregistrement </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>L&apos;enregistrement actuel n&apos;est pas celui chargé depuis la base ; chargez-le ou enregistrez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Espace libre %ld Mo pour %ld dossiers patients.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>Le nom et la date de naissance doivent être indiqués dans la fenêtre d&apos;identification !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Voulez-vous supprimer %d entrée(s) ?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Espace insuffisant pour enregistrer les données du patient !</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Impossible de supprimer des données de ce lecteur !</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>Le dernier répertoire de données ne peut pas être supprimé !</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>Le fichier patients Patient.dat de la base est endommagé : sa taille (%zu octets) n&apos;est pas un multiple de 532. Les enregistrements complets sont affichés ; rien ne peut être enregistré dans cette base ni en être supprimé.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>Le nom de l&apos;enregistrement %zu de Patient.dat n&apos;a pas de marque de fin ; il est affiché tronqué à 30 caractères.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>Les fichiers d&apos;index de la base (_Name.X, _Born.X) ne correspondaient pas à Patient.dat ; ils ont été reconstruits à partir de celui-ci.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>Impossible d&apos;ouvrir le fichier %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>Impossible de créer le fichier %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>Impossible d&apos;écrire le fichier %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>Impossible de copier le fichier vers %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>La base de données est pleine (999 enregistrements).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>Impossible de créer le fichier %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>Le fichier de base de données %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>L&apos;enregistrement %zu de Patient.dat est endommagé (marque libre %d, type de données %d) : il n&apos;est pas listé, et ni sa place ni ses fichiers Virovu.%03zu et Forms.%03zu ne sont utilisés pour un autre enregistrement.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>Impossible d&apos;ouvrir le port parallèle : %s.
Veuillez vérifier la CONFIGURATION MATÉRIELLE !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>Le boîtier IRDA ne répond pas !
Veuillez vérifier les connexions et la CONFIGURATION MATÉRIELLE !</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>Échec de la lecture : l&apos;enregistreur ne répond pas (erreur %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Enregistrement invalide ! La mémoire de l&apos;enregistreur ne contient aucun enregistrement Virovu.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Erreur lors de l&apos;écriture du fichier.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Erreur fatale.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>Le port parallèle a disparu : la lecture s&apos;est arrêtée.
L&apos;enregistrement affiché est conservé.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>L&apos;enregistrement lu n&apos;a pas pu remplacer Virovu.Mem.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>Bloc %d sur %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>Doublet ESV</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>Salve ESV</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>Bigéminisme ESV</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Tachycardie ventriculaire</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>Doublet ESSV</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>Salve ESSV</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Tachycardie supraventriculaire</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>n&apos;est pas un fichier ordinaire (un dossier, un tube ou un périphérique)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>est plus grand qu&apos;un tel fichier ne peut l&apos;être (%llu octets)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>Fichier introuvable : &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Voulez-vous vraiment imprimer ?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Impossible d&apos;initialiser l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Rapport ECG Virovu.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RAPPORT ECG VIROVU</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagrammes VFC</translation>
    </message>
    <message>
        <source>Patient: %s</source>
        <translation>Patient : %s</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Patient : </translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Battements NORMAUX / ESV / ESSV : %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammes</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>heure : min</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Total battements</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Battements normaux</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(bpm)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>Le dossier des messages et du verrou d&apos;instance des programmes, %s, ne peut pas être utilisé (il appartient à un autre utilisateur, d&apos;autres peuvent l&apos;utiliser, ou il ne peut pas être créé).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>Le fichier de verrou d&apos;instance %s ne peut pas être créé ou verrouillé (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>La clé de l&apos;enregistrement d&apos;instance, %s, ne peut être ni lue ni créée.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>L&apos;enregistrement en mémoire partagée de l&apos;instance en cours, /dev/shm%s, ne peut pas être utilisé : il appartient à un autre utilisateur ou d&apos;autres peuvent l&apos;utiliser (%s). Supprimez-le, ou reconnectez-vous, avant de redémarrer.</translation>
    </message>
</context>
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
        <translation>ECG co&amp;mplet</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>&amp;VFC</translation>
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
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Utilisation de l&apos;aide</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>&amp;Tendance FC</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>&amp;Événements</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>&amp;Identification du patient...</translation>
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
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Date de naissance : indiquez le jour, le mois et l&apos;année, ou aucun des trois.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Date de naissance : l&apos;année doit être comprise entre %d et %d.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Date de naissance : le mois doit être compris entre 1 et 12.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Date de naissance : le jour doit être compris entre 1 et %d pour ce mois.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Nom : %d caractères au plus, sans caractères de contrôle.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>Numéro d&apos;identification : %d caractères au plus, sans caractères de contrôle.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Nom : %d caractères au plus quand le numéro d&apos;identification en a plus de %d.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Taille : 0 (non indiquée) ou %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Poids : 0 (non indiqué) ou %d...%d kg.</translation>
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
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d niveau ST (noir), pente ST (gris)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nom du patient : </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Erreur de décompression !</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Exemples :</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HEURE</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>BATT.</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>FRÉQ. CARD.</translation>
    </message>
    <message>
        <source>VENTRICULAR</source>
        <translation>VENTRICULAIRE</translation>
    </message>
    <message>
        <source>SUPRAVENTRICULAR</source>
        <translation>SUPRAVENTRICULAIRE</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>heure : min</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>ENREGISTREMENT INTÉGRAL</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RAPPORT ECG VIROVU</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Hôpital/établissement :</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Médecin :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Assistant :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Nom du patient :</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>RÉSUMÉ 1. :</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>RÉSUMÉ 2. :</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>CHARGE ISCHÉMIQUE TOTALE</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>ST normal</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Total des événements (événements/heure) :</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>Diagrammes FC, RR, ST</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Formes et exemples</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>ECG d&apos;une demi-heure</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>ECG complet</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagrammes VFC</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Page de résumé</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>Diagrammes FC, RR, ST</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld h   %ld min</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>Numéro ID : %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Date de naissance : %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Âge : %d ans</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Taille : %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Poids : %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Sexe : %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>masculin</translation>
    </message>
    <message>
        <source>female</source>
        <translation>féminin</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Durée de fibrillation auriculaire / durée totale de l&apos;examen (%%) : %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Plus long épisode de fibrillation auriculaire : %02u h %02u min</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Date et heure de début : %s  %02d h %02d min</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Durée totale de l&apos;examen : %02u h %02u min</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Critère de fin : %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Battements NORMAUX trouvés : %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>ESV/ESSV trouvées : %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Qualité d&apos;enregistrement = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Date et heure de fin : %s   %02d h %02d min</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Qualité CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>Sus-décalage ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Sous-décalage ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Impression Virovu</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>État de l&apos;impression</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC : échec de CreateDC()</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>Impossible d&apos;initialiser l&apos;imprimante.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Total des pages :</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Choisir une imprimante</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Imprimantes installées :</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Erreur fatale</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Page %d sur %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Battements par classe :</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Normaux (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Supraventriculaires (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Ventriculaires (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Exclus / artefact</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>Dans le bruit, non comptés</translation>
    </message>
    <message>
        <source>J+: %dmsec / %s </source>
        <translation>J+: %dmsec / %s </translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>ECG</source>
        <translation>ECG</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>Sus-décalage ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Sous-décalage ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>ST normal</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Temps écoulé !</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Pile épuisée !</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Ordre d&apos;arrêt !</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Erreur de batterie!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Qualité d&apos;enregistrement = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Nombre de battements L = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Qualité CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Qualité CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>FC, total événements</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>FC, total ESV</translation>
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
        <source>HR, HRmin</source>
        <translation>FC, FCmin</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, ESV TCH</translation>
    </message>
    <message>
        <source>HR, sves sum</source>
        <translation>FC, total ESSV</translation>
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
        <source>HR, manual</source>
        <translation>FC, manuel</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>FC, intégralité (FA)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>FC, artéfacts</translation>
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
        <source>AF: %3.02f %%</source>
        <translation>FA : %3.02f %%</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Patient : </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>FC :</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>Impossible d&apos;ouvrir le fichier de données !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Fichier de données endommagé : </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u battements, %d /min</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u battements</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>Batt. V</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>Évén. ESV</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>Batt. S</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>Évén. ESSV</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Battements</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Battements / événements ESV / événements ESSV :</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Battements N / V / S :</translation>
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
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>Aucun répertoire n&apos;est indiqué pour les fichiers privés de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>Impossible de créer le répertoire privé %s : %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>Le répertoire privé %s est un lien symbolique : refusé.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>Le répertoire privé %s n&apos;est pas un répertoire : refusé.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>Le répertoire privé %s appartient à un autre utilisateur (uid %u) : refusé.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>Le répertoire privé %s est ouvert aux autres utilisateurs (mode %s) : refusé.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>Cet enregistrement contient des modifications manuelles (battements reclassés, artefacts).
Une nouvelle analyse repart de l&apos;ECG et les supprime.
Analyser à nouveau quand même ?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>L&apos;enregistreur ne peut pas être préparé d&apos;ici : le programme de préparation hookup n&apos;est pas dans le dossier des programmes %s.
Réinstallez la station, ou préparez l&apos;enregistreur avec son propre programme de préparation.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Archivage</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Répertoire de données à archiver :</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Liste des patients</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Configuration de l&apos;archive</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Taille maximale de l&apos;archive :</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Choisissez le répertoire de destination :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Supprimer des groupes</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Répertoires</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Nouveau chemin</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Supprimer le chemin</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Choisissez un répertoire de base de données</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Battement normal (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Extrasystole ventriculaire (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Battement exclu (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s en arrière (Page préc.)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s en avant (Page suiv.)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Grille oui/non</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Amplitude double</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Lettres de classe oui/non</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Libellés des salves oui/non</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu avec écran LCD</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu avec IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu avec IRDA rapide</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Configuration matérielle</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Appareil Virovu </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Vitesse automatique</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Électrode ON-OFF</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 niveau [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 pente [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 niveau [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 pente [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>Variabilité FC</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>Intervalles RR</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>Différence RR</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Charge ischémique</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Lecture de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>Recherche de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Lecture de l&apos;enregistreur LCD par le port parallèle.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Lecture de l&apos;enregistreur par le boîtier infrarouge du port parallèle.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Événement précédent</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Événement suivant</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Aller à l&apos;événement</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Charger les données du patient</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Supprimer les données du patient</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>jj-mm-aa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Examen (jj-mm-aa) :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Trier par :</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Date de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>Numéro ID :</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Date de naissance : </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Numéro ID: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identification du patient</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Date de naissance (jour, mois, année):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Taille (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Poids (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>Échelle ST</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Enregistrer les données du patient</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Poids :</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Provisoire</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Pré-évalué</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Évalué</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Gain :</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>&lt;&lt; 2s</source>
        <translation>&lt;&lt; 2s</translation>
    </message>
    <message>
        <source>2s &gt;&gt;</source>
        <translation>2s &gt;&gt;</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Batt.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Salves</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Archivé depuis : </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Date de l&apos;enregistrement (jj mm aaaa)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Erreur de données : %s doit être compris entre %s et %s.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>Détection QRS</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Analyse des arythmies</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>Analyse FC,  RR</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>Analyse ST</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>Reclassification QRS</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>Analyse ECG rapide FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Veuillez patienter !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>%d segment d&apos;ECG n&apos;a pas pu être décodé</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>%d segments d&apos;ECG n&apos;ont pas pu être décodés</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Date de naissance: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Données invalides !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>Vous devez donner le nom du patient !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Données invalides</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>Le jour doit être entre 1...31!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>Le mois doit être entre 1...12!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>L&apos;année doit être supérieure à 1800!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>Impossible d&apos;ouvrir le port série !
un autre programme l&apos;utilise.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>Module de communication IRDA introuvable !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> La qualité de l&apos;ECG est-elle bonne ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Date: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Heure: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> L&apos;enregistreur n&apos;est pas vide.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> L&apos;enregistrement a commencé.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Erreur de communication!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Erreur d&apos;électrode!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Erreur de batterie!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>L&apos;enregistreur n&apos;est pas vide!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SYSTÈME ECG VIROVU À ENREGISTREMENT INTÉGRAL </translation>
    </message>
    <message>
        <source>%d mm/mV</source>
        <translation>%d mm/mV</translation>
    </message>
    <message>
        <source>%.1f mm/s</source>
        <translation>%.1f mm/s</translation>
    </message>
    <message>
        <source>%d b/min</source>
        <translation>%d b/min</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identification du patient</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Date de naissance (jour, mois, année):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Taille (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Poids (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Numéro ID: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>Que faire ?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Nettoyez soigneusement la surface de la peau !</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>N&apos;utilisez que des électrodes ECG de bonne qualité !</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Vérifiez les couleurs et les positions !</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Fixez soigneusement les électrodes ECG !</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>L&apos;enregistreur contient encore un enregistrement. Un nouvel enregistrement l&apos;efface définitivement.
Lisez-le d&apos;abord dans la station (Lire), s&apos;il n&apos;est pas déjà enregistré.

L&apos;effacer et démarrer le nouvel enregistrement ?</translation>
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
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>La liaison série avec l&apos;adaptateur infrarouge a été perdue.
Rien n&apos;a été téléchargé.
Vérifiez le câble de l&apos;adaptateur et relisez l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>L&apos;enregistreur a cessé de répondre.
Rien n&apos;a été téléchargé.
Placez l&apos;enregistreur devant l&apos;adaptateur infrarouge et relisez-le.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>Trop de réponses de l&apos;enregistreur étaient altérées.
Rien n&apos;a été téléchargé.
Rapprochez l&apos;enregistreur de l&apos;adaptateur infrarouge et relisez-le.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>Le téléchargement a duré bien plus longtemps que la liaison ne le permet et a été arrêté.
Rien n&apos;a été téléchargé.
Relisez l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>L&apos;enregistreur n&apos;a pas répondu.
Rien n&apos;a été téléchargé.
Placez l&apos;enregistreur devant l&apos;adaptateur infrarouge et relisez-le.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>L&apos;enregistreur n&apos;a pas confirmé la fin du téléchargement.
Rien n&apos;a été conservé.
Relisez l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>L&apos;enregistrement dépasse la taille de mémoire indiquée par l&apos;enregistreur.
Rien n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>Le nom de fichier dépasse 300 caractères.
Rien n&apos;a été téléchargé.</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Patient: %s</source>
        <translation>Patient : %s</translation>
    </message>
    <message>
        <source>Ampl.: %d mm/mV   </source>
        <translation>Ampl. : %d mm/mV   </translation>
    </message>
    <message>
        <source>Speed: 12.5 mm/s</source>
        <translation>Vitesse : 12,5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Vitesse : 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Vitesse : 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Voulez-vous vraiment imprimer ?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Rapport ECG Virovu.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Impossible d&apos;initialiser l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Battements NORMAUX / ESV / ESSV : %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Patient : </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Veuillez</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>patienter !</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RAPPORT ECG VIROVU</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Enregistrement intégral</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>ENREGISTREMENT INTÉGRAL</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SYSTÈME ECG VIROVU À ENREGISTREMENT INTÉGRAL </translation>
    </message>
    <message>
        <source>CH1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>CH2</source>
        <translation>CH2</translation>
    </message>
    <message>
        <source>Ch1: %.2f mV</source>
        <translation>Ch1 : %.2f mV</translation>
    </message>
    <message>
        <source>Ch2: %.2f mV</source>
        <translation>Ch2 : %.2f mV</translation>
    </message>
    <message>
        <source>b/min</source>
        <translation>batt/min</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>QRS form %d / %d</source>
        <translation>Forme QRS %d / %d</translation>
    </message>
    <message>
        <source>Ventricular Beat</source>
        <translation>Extrasystole ventriculaire</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Doublet ventriculaire</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Salve ventriculaire</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Bigéminisme ventriculaire</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Tachycardie ventriculaire</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Extrasystole supraventriculaire</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Doublet supraventriculaire</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Salve supraventriculaire</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Tachycardie supraventriculaire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Fréquence cardiaque minimale</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Fréquence cardiaque maximale</translation>
    </message>
    <message>
        <source>ST minimum</source>
        <translation>ST minimum</translation>
    </message>
    <message>
        <source>ST maximum</source>
        <translation>ST maximum</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Événements manuels</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Artéfact</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Électrode débranchée</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>À imprimer</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>30 s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>60 s</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>CH1+2</source>
        <translation>CH1+2</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ampl</source>
        <translation>Ampl</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>virovu::ColourDialog</name>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>Tendance FC</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Événement ectopique</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST gauche</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST droite</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>ECG moyen CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>ECG moyen CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>ECG moyen, actuel</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Repères isoélectrique et J</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>ECG ectopique CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>ECG ectopique CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Battement choisi CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Battement choisi CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>Variabilité RR</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>Variabilité RR, seconde</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Électrode déconnectée</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Pile 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Pile 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Texte du tableau</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Lignes du tableau</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Tableau, heure marquée</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Tableau, quatrième</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Ligne du curseur</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge :</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vert :</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Bleu :</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personnalisé</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Standard&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Occurrence suiva&amp;nte</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>« %1 » introuvable.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>Fichier introuvable « %1 » !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Vitesse de défilement (délai par pas, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>ECG &amp;ectopique :</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>ECG &amp;moyen :</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>Point &amp;J (ms) :</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>Limite de &amp;tachycardie (batt/min) :</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>Limite de &amp;pause (ms) :</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>Limite ESS&amp;V (%) :</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>Limite de s&amp;us-décalage ST (mV) :</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>F&amp;ixe</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>Adaptati&amp;f</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Bandes enregistrées par type d&apos;événement</translation>
    </message>
    <message>
        <source>Ventricular</source>
        <translation>Ventriculaire</translation>
    </message>
    <message>
        <source>Supraventricular</source>
        <translation>Supraventriculaire</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>Limite de s&amp;ous-décalage ST (mV) :</translation>
    </message>
</context>
<context>
    <name>virovu::SettingsDialogBase</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
</TS>

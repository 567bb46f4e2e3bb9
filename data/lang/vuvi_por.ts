<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>Não é possível escrever na pasta de dados atual!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>Não há espaço suficiente na unidade atual para um arquivo seguro!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>Não existe base de dados na pasta de dados atual ou está danificada!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Não está selecionada a pasta de dados correta!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Erro na verificação!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Feche todas as aplicações em execução e tente novamente!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Se a verificação voltar a falhar, repita o arquivo!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Verificação concluída com êxito.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>A pasta de arquivo está concluída.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Copiar para um CD.
	Feche o programa e copie o conteúdo da pasta %s para o CD. Deixe o CD na unidade!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Verificar a configuração.
	Volte a abrir o programa e confirme que a pasta escolhida no menu %s aponta para o local da cópia!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Verificação.
	Escolha o menu %s e prima o botão %s!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Erro no arquivo!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Verifique se a base de dados está vazia ou danificada!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Verifique se há espaço suficiente no disco!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Use aqui apenas números inteiros!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>O limite mínimo é 10 MB!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>Ficheiro da lista de doentes não encontrado. Verifique a configuração e o suporte de dados!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Copiados: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>%d de %d registos copiados.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>O destino do arquivo é a própria pasta desta base de dados ou a sua pasta ARCHIV (%s), não o suporte de arquivo! Copie ARCHIV para o suporte e escolha o suporte como destino do arquivo.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>O suporte de arquivo está cheio: %d dos %d ficheiros do arquivo faltam ou estão incompletos nele (%s). Copie ARCHIV para um suporte com espaço livre suficiente!</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Can&apos;t read the recording </source>
        <translation>Não é possível ler o registo </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>O registo atual não é o carregado da base de dados; carregue-o ou guarde-o primeiro.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Espaço livre %ld MB para os dados de %ld doentes.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>O nome e a data de nascimento têm de ser indicados na janela de identificação !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Pretende remover %d entrada(s)?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Espaço insuficiente para guardar os dados do doente!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Atenção !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Não é possível remover dados desta unidade!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>A última pasta de dados não pode ser eliminada!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>O ficheiro de doentes Patient.dat da base de dados está danificado: o tamanho (%zu bytes) não é múltiplo de 532. São mostrados os registos completos; nada pode ser guardado nem removido desta base de dados.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>O nome do registo %zu em Patient.dat não tem marca de fim; é mostrado cortado a 30 caracteres.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>Os ficheiros de índice da base de dados (_Name.X, _Born.X) não correspondiam a Patient.dat; foram reconstruídos a partir dele.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>Não é possível abrir o ficheiro %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>Não é possível criar o ficheiro %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>Não é possível escrever o ficheiro %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>Não é possível copiar o ficheiro para %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>A base de dados está cheia (999 registos).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>Não é possível criar o ficheiro %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>O ficheiro da base de dados %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>O registo %zu de Patient.dat está danificado (marca de livre %d, tipo de dados %d): não é listado, e nem o seu lugar nem os seus ficheiros Virovu.%03zu e Forms.%03zu são usados para outro registo.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>Não é possível abrir a porta paralela: %s.
Verifique a CONFIGURAÇÃO DE HARDWARE!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>A caixa IRDA não responde!
Verifique as ligações e a CONFIGURAÇÃO DE HARDWARE!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>A leitura falhou: o gravador não responde (erro %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Registo inválido! A memória do gravador não contém nenhum registo Virovu.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Erro ao escrever o ficheiro.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Erro fatal.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>A porta paralela desapareceu: a leitura parou.
O registo apresentado foi mantido.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>O registo lido não pôde substituir Virovu.Mem.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>Bloco %d de %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>Par ESV</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>Salva ESV</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>Bigeminismo ESV</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Taquicardia ventricular</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>Par ESSV</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>Salva ESSV</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Taquicardia supraventricular</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>não é um ficheiro normal (é uma pasta, um pipe ou um dispositivo)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>é maior do que um ficheiro deste tipo pode ser (%llu bytes)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>Ficheiro não encontrado: &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Memória insuficiente!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Pretende mesmo imprimir?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Não é possível inicializar a impressora.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Relatório ECG Virovu.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RELATÓRIO ECG VIROVU</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagramas VFC</translation>
    </message>
    <message>
        <source>Patient: %s</source>
        <translation>Doente: %s</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Doente: </translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Batimentos NORMAIS / ESV / ESSV: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>hora : min</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Total de batimentos</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Batimentos normais</translation>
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
        <translation>Resumo</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>A pasta das mensagens e do bloqueio de instância dos programas, %s, não pode ser usada (pertence a outro utilizador, outros podem usá-la, ou não pode ser criada).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>O ficheiro de bloqueio da instância %s não pode ser criado nem bloqueado (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>A chave do registo da instância, %s, não pode ser lida nem criada.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>O registo em memória partilhada da instância em execução, /dev/shm%s, não pode ser usado: pertence a outro utilizador ou outros podem usá-lo (%s). Remova-o, ou inicie sessão de novo, antes de voltar a iniciar.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>FC, total de &amp;eventos</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>FC, total de &amp;ESV</translation>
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
        <translation>FC, FCm&amp;ín</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, ESV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>FC, total de E&amp;SSV</translation>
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
        <translation>FC, FCmáx</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>FC, PAUSA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>FC, ESSV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>FC, &amp;manual</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>FC, registo &amp;completo</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>FC, &amp;artefactos</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>FC, para imprimir</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>FC, STmín</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>FC, STmáx</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>Sinal &amp;ECG</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>ECG &amp;médio</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>ECG e&amp;ctópico</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>Variabilidade &amp;RR-FC</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Eliminar grupos...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Nova análise, rápida</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>Dive&amp;rsos</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabela</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>Carga &amp;isquémica</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>Editar &amp;comentário</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Qualidade</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Bateria</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Elétrodo ON-OFF</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>A&amp;ssistência técnica</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Base de dados</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Carregar...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Remover...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Arquivar...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Pastas...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>C&amp;onfiguração</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parâmetros...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Cores...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>Configuração de &amp;hardware...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>Configuração do a&amp;rquivo...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Configuração da i&amp;mpressora...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Conteúdo	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>Tendência &amp;ST</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 nível, CH1 inclinação</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 nível, CH2 inclinação</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 nível, CH2 nível</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Formas</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>ECG co&amp;mpleto</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>VF&amp;C</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Doente</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Ler</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Utilizar a ajuda</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>&amp;Tendência FC</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>E&amp;ventos</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>&amp;Identificação do doente...</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Data de nascimento: indique o dia, o mês e o ano, ou nenhum deles.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Data de nascimento: o ano deve estar entre %d e %d.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Data de nascimento: o mês deve estar entre 1 e 12.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Data de nascimento: o dia deve estar entre 1 e %d nesse mês.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Nome: no máximo %d caracteres, sem caracteres de controlo.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>Número de ID: no máximo %d caracteres, sem caracteres de controlo.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Nome: no máximo %d caracteres quando o número de ID tem mais de %d.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Altura: 0 (não indicada) ou %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Peso: 0 (não indicado) ou %d...%d kg.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>Ficheiro PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d nível ST (preto), inclinação ST (cinzento)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nome do doente: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Erro de descompactação!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HORA</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>BATIM.</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>FREQ. CARD.</translation>
    </message>
    <message>
        <source>VENTRICULAR</source>
        <translation>VENTRICULAR</translation>
    </message>
    <message>
        <source>SUPRAVENTRICULAR</source>
        <translation>SUPRAVENTRICULAR</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>hora : min</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>REGISTO COMPLETO</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RELATÓRIO ECG VIROVU</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Hospital/instituição:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Médico :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Assistente :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Nome do doente:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>RESUMO 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>RESUMO 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>CARGA ISQUÉMICA TOTAL</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>ST normal</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Total de eventos (eventos/hora):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentários:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>Diagramas FC, RR, ST</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Formas e exemplos</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>ECG de meia hora</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>ECG completo</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagramas VFC</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Página de resumo</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>Diagramas FC, RR, ST</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld h   %ld min</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>Número de identificação: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Data de nascimento: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Idade: %d anos</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Altura: %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Peso: %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Sexo: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>masculino</translation>
    </message>
    <message>
        <source>female</source>
        <translation>feminino</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Tempo de fibrilhação auricular / tempo total do exame (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Episódio mais longo de fibrilhação auricular: %02u h %02u min</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Data e hora de início: %s  %02d h %02d min</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Tempo total do exame: %02u h %02u min</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Critério de fim: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Batimentos NORMAIS encontrados: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>ESV/ESSV encontradas: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Qualidade do registo = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Data e hora de fim: %s   %02d h %02d min</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Qualidade CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>Supradesnivelamento ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Infradesnivelamento ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Impressão Virovu</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Estado da impressão</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>A inicializar...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: falha de CreateDC()</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>Não é possível inicializar a impressora.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impressora:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Cópias</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Total de páginas:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Escolha uma impressora</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Impressoras instaladas:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Erro fatal</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Página %d de %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Batimentos por classe:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Normais (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Supraventriculares (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Ventriculares (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Excluídos / artefacto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>Em ruído, não contados</translation>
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
        <translation>Supradesnivelamento ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Infradesnivelamento ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>ST normal</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Tempo esgotado!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Bateria descarregada!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Ordem de paragem!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Erro de bateria!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Qualidade do registo = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Número de batimentos L = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Qualidade CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Qualidade CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>FC, total de eventos</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>FC, total de ESV</translation>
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
        <translation>FC, FCmín</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, ESV TCH</translation>
    </message>
    <message>
        <source>HR, sves sum</source>
        <translation>FC, total de ESSV</translation>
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
        <translation>FC, FCmáx</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>FC, PAUSA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>FC, ESSV TCH</translation>
    </message>
    <message>
        <source>HR, manual</source>
        <translation>FC, manual</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>FC, registo completo (FA)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>FC, artefactos</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>FC, para imprimir</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>FC, STmín</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>FC, STmáx</translation>
    </message>
    <message>
        <source>AF: %3.02f %%</source>
        <translation>FA: %3.02f %%</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Doente: </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>FC:</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>Não é possível abrir o ficheiro de dados !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Memória insuficiente!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Ficheiro de dados danificado: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u batimentos, %d /min</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u batimentos</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>Batim. V</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>Even. ESV</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>Batim. S</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>Even. ESSV</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Batimentos</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Batimentos / eventos ESV / eventos ESSV:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Batimentos N / V / S:</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Guardar as alterações?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Carregue os dados do doente, por favor!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Não é possível escrever na pasta de dados atual; provavelmente o disco está cheio ou protegido contra escrita.
 Escolha outra pasta de dados noutro disco!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>A base de dados comporta menos de 1000 registos.
 Escolha outra pasta de dados ou remova alguns registos!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEMA ECG VIROVU DE REGISTO COMPLETO </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Sistema Holter ECG de registo completo

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>Caixa IRDA não encontrada!
Verifique as ligações e a CONFIGURAÇÃO DE HARDWARE!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Não é possível abrir a porta série!
A porta está ocupada por outro programa
ou não está instalada.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Erro de leitura Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>O registo apresentado tem alterações não guardadas.
A leitura do gravador substitui-o e as alterações perdem-se.
Ler o gravador mesmo assim?</translation>
    </message>
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>Não foi indicada nenhuma pasta para os ficheiros privados do utilizador.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>Não é possível criar a pasta privada %s: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>A pasta privada %s é uma ligação simbólica: recusada.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>A pasta privada %s não é uma pasta: recusada.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>A pasta privada %s pertence a outro utilizador (uid %u): recusada.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>A pasta privada %s está aberta a outros utilizadores (modo %s): recusada.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>Esta gravação contém alterações feitas à mão (batimentos reclassificados, artefactos).
Uma nova análise recomeça a partir do ECG e descarta-as.
Analisar de novo mesmo assim?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>O gravador não pode ser preparado daqui: o programa de preparação hookup não está na pasta de programas %s.
Reinstale a estação, ou prepare o gravador com o seu próprio programa de preparação.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Pasta de dados marcada para arquivar:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Lista de doentes</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Configuração do arquivo</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Tamanho máximo do arquivo:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Escolha a pasta de destino:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Eliminar grupos</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Novo caminho</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Eliminar caminho</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Escolha uma pasta da base de dados</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Batimento normal (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Extrassístole ventricular (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Batimento excluído (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s para trás (Page Up)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s para a frente (Page Down)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Grelha ligar/desligar</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Amplitude dupla</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Letras de classe ligar/desligar</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Etiquetas de eventos ligar/desligar</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu com ecrã LCD</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu com IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu com IRDA rápido</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Configuração de hardware</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Aparelho Virovu </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Velocidade automática</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Elétrodo ON-OFF</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 nível [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 inclinação [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 nível [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 inclinação [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>Variabilidade FC</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>Intervalos RR</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>Diferença RR</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Carga isquémica</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Leitura do gravador</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>A procurar o gravador...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Leitura do gravador LCD pela porta paralela.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Leitura do gravador pela caixa de infravermelhos na porta paralela.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>A parar...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Evento anterior</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Evento seguinte</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Ir para o evento</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Carregar dados do doente</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Remover dados do doente</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>dd-mm-aa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Exame (dd-mm-aa):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Ordenar por:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Data do registo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Data de nascimento:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>Número de identificação:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Data de nascimento: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Número de identificação: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identificação do doente</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Data de nascimento (dia, mês, ano):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Altura (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Peso (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>Escala ST</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Guardar dados do doente</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Doente</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tipo de dados</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Temporário</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Pré-avaliado</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Avaliado</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registos</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Ganho:</translation>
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
        <translation>Grelha</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Batim.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Salvas</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Arquivado de: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Data do registo (dd mm aaaa)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Erro de dados: %s tem de estar entre %s e %s.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>Deteção de QRS</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Análise de arritmias</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>Análise FC,  RR</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>Análise ST</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>Reclassificação QRS</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>Análise ECG rápida FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Aguarde, por favor !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>%d segmento de ECG não pôde ser descodificado</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>%d segmentos de ECG não puderam ser descodificados</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Data de nascimento: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Dados inválidos !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>Tem de indicar o nome do doente !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Dados inválidos</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>O dia deve estar entre 1...31!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>O mês deve estar entre 1...12!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>O ano deve ser superior a 1800!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>Não é possível abrir a porta série !
outro programa está a utilizá-la.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>Módulo de comunicação IRDA não encontrado !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> A qualidade do ECG é boa ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Data: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Hora: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> O gravador não está vazio.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> A gravação foi iniciada.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Erro de comunicação!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Erro de elétrodo!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Erro de bateria!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>O gravador não está vazio!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>A inicializar...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEMA ECG VIROVU DE REGISTO COMPLETO </translation>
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
        <translation>%d bat/min</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identificação do doente</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Data de nascimento (dia, mês, ano):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Altura (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Peso (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Número de identificação: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>O que fazer?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Limpe cuidadosamente a superfície da pele!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>Use apenas elétrodos de ECG de boa qualidade!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Verifique as cores e as posições!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Fixe cuidadosamente os elétrodos de ECG!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>O gravador ainda contém uma gravação. Uma nova gravação apaga-a definitivamente.
Leia-a primeiro para a estação (Ler), se ainda não estiver guardada.

Apagá-la e iniciar a nova gravação?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>A PROCURAR</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>A LER ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>ERRO DE COMUNICAÇÃO !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Módulo IRDA não encontrado!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>A leitura não teve êxito!
Repita-a, por favor!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Não é possível abrir a porta!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Leitura  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Leitura  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Leitura  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>A ligação série ao adaptador de infravermelhos perdeu-se.
Nada foi transferido.
Verifique o cabo do adaptador e leia o gravador novamente.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>O gravador deixou de responder.
Nada foi transferido.
Coloque o gravador em frente do adaptador de infravermelhos e leia-o novamente.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>Demasiadas respostas do gravador estavam corrompidas.
Nada foi transferido.
Aproxime o gravador do adaptador de infravermelhos e leia-o novamente.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>A transferência demorou muito mais do que a ligação permite e foi interrompida.
Nada foi transferido.
Leia o gravador novamente.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>O gravador não respondeu.
Nada foi transferido.
Coloque o gravador em frente do adaptador de infravermelhos e leia-o novamente.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>O gravador não confirmou o fim da transferência.
Nada foi guardado.
Leia o gravador novamente.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>O registo é maior do que o tamanho de memória indicado pelo gravador.
Nada foi transferido.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>O nome do ficheiro tem mais de 300 caracteres.
Nada foi transferido.</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Patient: %s</source>
        <translation>Doente: %s</translation>
    </message>
    <message>
        <source>Ampl.: %d mm/mV   </source>
        <translation>Ampl.: %d mm/mV   </translation>
    </message>
    <message>
        <source>Speed: 12.5 mm/s</source>
        <translation>Velocidade: 12,5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Velocidade: 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Velocidade: 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Pretende mesmo imprimir?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Relatório ECG Virovu.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Não é possível inicializar a impressora.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Batimentos NORMAIS / ESV / ESSV: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Doente: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Por favor,</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>aguarde!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RELATÓRIO ECG VIROVU</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Registo completo</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>A imprimir</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>REGISTO COMPLETO</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEMA ECG VIROVU DE REGISTO COMPLETO </translation>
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
        <translation>Ch1: %.2f mV</translation>
    </message>
    <message>
        <source>Ch2: %.2f mV</source>
        <translation>Ch2: %.2f mV</translation>
    </message>
    <message>
        <source>b/min</source>
        <translation>bat/min</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Forma QRS %d / %d</translation>
    </message>
    <message>
        <source>Ventricular Beat</source>
        <translation>Extrassístole ventricular</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Par ventricular</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Salva ventricular</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Bigeminismo ventricular</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Taquicardia ventricular</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Extrassístole supraventricular</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Par supraventricular</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Salva supraventricular</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Taquicardia supraventricular</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Frequência cardíaca mínima</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Frequência cardíaca máxima</translation>
    </message>
    <message>
        <source>ST minimum</source>
        <translation>ST mínimo</translation>
    </message>
    <message>
        <source>ST maximum</source>
        <translation>ST máximo</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Eventos manuais</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Artefacto</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elétrodo desligado</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>Para imprimir</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos os eventos</translation>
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
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Fundo</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>Tendência FC</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Evento ectópico</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST esquerdo</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST direito</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>ECG médio CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>ECG médio CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>ECG médio, atual</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Marcas isoelétrica e J</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>ECG ectópico CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>ECG ectópico CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Batimento selecionado CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Batimento selecionado CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>Variabilidade RR</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>Variabilidade RR, segunda</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elétrodo desligado</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Bateria 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Bateria 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Texto da tabela</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Linhas da tabela</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Tabela, hora marcada</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Tabela, quarta</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Linha do cursor</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Vermelho:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Azul:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>Esco&amp;lher...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Esquema de cores</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizado</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Predefinição&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retroceder</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Procurar:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Procurar &amp;seguinte</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>&quot;%1&quot; não encontrado.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>Ficheiro não encontrado &quot;%1&quot; !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Velocidade de reprodução (atraso por passo, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>ECG e&amp;ctópico:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>ECG &amp;médio:</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>Ponto &amp;J (ms):</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>Limite de &amp;taquicardia (bat/min):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>Limite de &amp;pausa (ms):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>Limite de ESS&amp;V (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>Limite de &amp;supradesnivelamento ST (mV):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>&amp;Fixo</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>&amp;Adaptativo</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Tiras guardadas por tipo de evento</translation>
    </message>
    <message>
        <source>Ventricular</source>
        <translation>Ventricular</translation>
    </message>
    <message>
        <source>Supraventricular</source>
        <translation>Supraventricular</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>Limite de inf&amp;radesnivelamento ST (mV):</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Predefi&amp;nição</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
</TS>

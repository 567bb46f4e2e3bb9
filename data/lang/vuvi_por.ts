<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>&amp;Diversos</translation>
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
        <translation>Base de &amp;dados</translation>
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
        <translation>&amp;Configuração</translation>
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
        <source>&amp;HRtrend</source>
        <translation>Tendência &amp;FC</translation>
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
        <translation>ECG &amp;completo</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Eventos</translation>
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
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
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
</context>
</TS>

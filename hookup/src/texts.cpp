#include "texts.h"

namespace hookup {

namespace {

constexpr TextTable english = {
    "Name:", "Born date: %02d.%02d.%04d.", "Invalid data !", "Error",
    "You must give a patient name !", "Invalid data", "The day must be in range 1...31!",
    "The month must be in range 1...12!", "The year must be greater than 1800!",
    "Unable to open serial port !\nother program uses it.", "IRDA Communication Modul not found !",
    "Yes", "Exit", " ECG quality is right ?", "Date: %02d.%02d.%d.", "Time: %02d:%02d:%02d",
    " Recorder is not empty.", " Recording is started.", "Communication error!", "Lead off error!",
    "Battery error!", "Recorder is not empty!", "Initializing...",
    "FULL DISCLOSURE ECG VIROVU SYSTEM ", "%d mm/mV", "%.1f mm/s", "%d b/min"};

constexpr TextTable hungarian = {
    "Név:", "Születési dátum: %02d.%02d.%04d.", "Hibás adat !", "Hiba",
    "Meg kell adni a beteg nevét !", "Hibás adat", "A nap 1...31 között legyen!",
    "A hónap 1...12 között legyen!", "Az év legyen nagyobb 1800-nál!",
    "A soros port nem nyitható meg !\nmás program használja.", "Az IRDA modul nem található !",
    "Igen", "Kilépés", " Jó az EKG minősége ?", "Dátum: %02d.%02d.%d.", "Idő: %02d:%02d:%02d",
    " A készülék nem üres.", " A felvétel elindult.", "Kommunikációs hiba!", "Elektróda hiba!",
    "Elem hiba!", "A készülék nem üres!", "Inicializálás...",
    "FULL DISCLOSURE ECG VIROVU SYSTEM ", "%d mm/mV", "%.1f mm/s", "%d ütés/perc"};

constexpr TextTable german = {
    "Name:", "Geburtsdatum: %02d.%02d.%04d.", "Ungültige Daten !", "Fehler",
    "Sie müssen einen Patientennamen eingeben !", "Ungültige Daten",
    "Der Tag muss im Bereich 1...31 liegen!", "Der Monat muss im Bereich 1...12 liegen!",
    "Das Jahr muss größer als 1800 sein!",
    "Serielle Schnittstelle kann nicht geöffnet werden !\nein anderes Programm benutzt sie.",
    "IRDA Kommunikationsmodul nicht gefunden !", "Ja", "Ende", " Ist die EKG-Qualität gut ?",
    "Datum: %02d.%02d.%d.", "Zeit: %02d:%02d:%02d", " Rekorder ist nicht leer.",
    " Aufnahme ist gestartet.", "Kommunikationsfehler!", "Elektrodenfehler!", "Batteriefehler!",
    "Rekorder ist nicht leer!", "Initialisierung...", "FULL DISCLOSURE ECG VIROVU SYSTEM ",
    "%d mm/mV", "%.1f mm/s", "%d S/min"};

constexpr TextTable french = {
    "Nom:", "Date de naissance: %02d.%02d.%04d.", "Données invalides !", "Erreur",
    "Vous devez donner le nom du patient !", "Données invalides",
    "Le jour doit être entre 1...31!", "Le mois doit être entre 1...12!",
    "L'année doit être supérieure à 1800!",
    "Impossible d'ouvrir le port série !\nun autre programme l'utilise.",
    "Module de communication IRDA introuvable !", "Oui", "Sortie",
    " La qualité de l'ECG est-elle bonne ?", "Date: %02d.%02d.%d.", "Heure: %02d:%02d:%02d",
    " L'enregistreur n'est pas vide.", " L'enregistrement a commencé.", "Erreur de communication!",
    "Erreur d'électrode!", "Erreur de batterie!", "L'enregistreur n'est pas vide!",
    "Initialisation...", "FULL DISCLOSURE ECG VIROVU SYSTEM ", "%d mm/mV", "%.1f mm/s",
    "%d b/min"};

constexpr TextTable czech = {
    "Jméno:", "Datum narození: %02d.%02d.%04d.", "Neplatná data !", "Chyba",
    "Musíte zadat jméno pacienta !", "Neplatná data", "Den musí být v rozsahu 1...31!",
    "Měsíc musí být v rozsahu 1...12!", "Rok musí být větší než 1800!",
    "Nelze otevřít sériový port !\npoužívá ho jiný program.", "IRDA komunikační modul nenalezen !",
    "Ano", "Konec", " Je kvalita EKG dobrá ?", "Datum: %02d.%02d.%d.", "Čas: %02d:%02d:%02d",
    " Záznamník není prázdný.", " Záznam byl spuštěn.", "Chyba komunikace!", "Chyba elektrod!",
    "Chyba baterie!", "Záznamník není prázdný!", "Inicializace...",
    "FULL DISCLOSURE ECG VIROVU SYSTEM ", "%d mm/mV", "%.1f mm/s", "%d tep/min"};

constexpr TextTable polish = {
    "Nazwisko:", "Data urodzenia: %02d.%02d.%04d.", "Błędne dane !", "Błąd",
    "Musisz podać nazwisko pacjenta !", "Błędne dane", "Dzień musi być w zakresie 1...31!",
    "Miesiąc musi być w zakresie 1...12!", "Rok musi być większy niż 1800!",
    "Nie można otworzyć portu szeregowego !\nużywa go inny program.",
    "Nie znaleziono modułu komunikacyjnego IRDA !", "Tak", "Wyjście", " Czy jakość EKG jest dobra ?",
    "Data: %02d.%02d.%d.", "Czas: %02d:%02d:%02d", " Rejestrator nie jest pusty.",
    " Rejestracja rozpoczęta.", "Błąd komunikacji!", "Błąd elektrod!", "Błąd baterii!",
    "Rejestrator nie jest pusty!", "Inicjalizacja...", "FULL DISCLOSURE ECG VIROVU SYSTEM ",
    "%d mm/mV", "%.1f mm/s", "%d ud/min"};

constexpr TextTable italian = {
    "Nome:", "Data di nascita: %02d.%02d.%04d.", "Dati non validi !", "Errore",
    "Occorre inserire il nome del paziente !", "Dati non validi",
    "Il giorno deve essere tra 1...31!", "Il mese deve essere tra 1...12!",
    "L'anno deve essere maggiore di 1800!",
    "Impossibile aprire la porta seriale !\nun altro programma la usa.",
    "Modulo di comunicazione IRDA non trovato !", "Sì", "Esci", " La qualità dell'ECG è buona ?",
    "Data: %02d.%02d.%d.", "Ora: %02d:%02d:%02d", " Il registratore non è vuoto.",
    " La registrazione è iniziata.", "Errore di comunicazione!", "Errore elettrodi!",
    "Errore batteria!", "Il registratore non è vuoto!", "Inizializzazione...",
    "FULL DISCLOSURE ECG VIROVU SYSTEM ", "%d mm/mV", "%.1f mm/s", "%d batt/min"};

constexpr TextTable russian = {
    "Имя:", "Дата рождения: %02d.%02d.%04d.", "Неверные данные !", "Ошибка",
    "Необходимо ввести имя пациента !", "Неверные данные", "День должен быть в пределах 1...31!",
    "Месяц должен быть в пределах 1...12!", "Год должен быть больше 1800!",
    "Невозможно открыть последовательный порт !\nего использует другая программа.",
    "Модуль связи IRDA не найден !", "Да", "Выход", " Качество ЭКГ хорошее ?",
    "Дата: %02d.%02d.%d.", "Время: %02d:%02d:%02d", " Регистратор не пуст.",
    " Запись начата.", "Ошибка связи!", "Ошибка электродов!", "Ошибка батареи!",
    "Регистратор не пуст!", "Инициализация...", "FULL DISCLOSURE ECG VIROVU SYSTEM ",
    "%d мм/мВ", "%.1f мм/с", "%d уд/мин"};

constexpr TextTable spanish = {
    "Nombre:", "Fecha de nacimiento: %02d.%02d.%04d.", "¡ Datos no válidos !", "Error",
    "¡ Debe indicar el nombre del paciente !", "Datos no válidos",
    "¡El día debe estar entre 1...31!", "¡El mes debe estar entre 1...12!",
    "¡El año debe ser mayor que 1800!",
    "¡ No se puede abrir el puerto serie !\notro programa lo usa.",
    "¡ Módulo de comunicación IRDA no encontrado !", "Sí", "Salir",
    " ¿ Es buena la calidad del ECG ?", "Fecha: %02d.%02d.%d.", "Hora: %02d:%02d:%02d",
    " La grabadora no está vacía.", " La grabación ha comenzado.", "¡Error de comunicación!",
    "¡Error de electrodos!", "¡Error de batería!", "¡La grabadora no está vacía!",
    "Inicializando...", "FULL DISCLOSURE ECG VIROVU SYSTEM ", "%d mm/mV", "%.1f mm/s",
    "%d lat/min"};

constexpr TextTable swedish = {
    "Namn:", "Födelsedatum: %02d.%02d.%04d.", "Felaktiga data !", "Fel",
    "Du måste ange patientens namn !", "Felaktiga data", "Dagen måste vara mellan 1...31!",
    "Månaden måste vara mellan 1...12!", "Året måste vara större än 1800!",
    "Kan ej öppna serieporten !\nett annat program använder den.",
    "Kan ej hitta IRDA kommunikationsmodulen !", "Ja", "Avsluta", " Är EKG-kvaliteten bra ?",
    "Datum: %02d.%02d.%d.", "Tid: %02d:%02d:%02d", " Bandspelaren är inte tom.",
    " Registreringen har startat.", "Kommunikationsfel!", "Elektrodfel!", "Batterifel!",
    "Bandspelaren är inte tom!", "Initierar...", "FULL DISCLOSURE ECG VIROVU SYSTEM ",
    "%d mm/mV", "%.1f mm/s", "%d slag/min"};

} // namespace

const TextTable& texts_for_language(int language) {
    switch (language) {
    case 1:
        return hungarian;
    case 3:
        return german;
    case 4:
        return french;
    case 7:
        return czech;
    case 8:
        return polish;
    case 9:
        return italian;
    case 11:
        return russian;
    case 12:
        return spanish;
    case 13:
        return swedish;
    default:
        return english;
    }
}

const DialogLabels& dialog_labels(int language) {
    static const DialogLabels english = {"Patient identification", "Born date (day, month, year):",
                                         "Height (cm):", "Weight (kg):", "Male", "Female",
                                         "ID number: "};
    static const DialogLabels hungarian = {"Beteg azonosítása", "Születési dátum (nap, hó, év):",
                                           "Magasság (cm):", "Súly (kg):", "Férfi", "Nő",
                                           "Azonosító szám: "};
    static const DialogLabels german = {"Patientenidentifikation", "Geburtsdatum (Tag, Monat, Jahr):",
                                        "Größe (cm):", "Gewicht (kg):", "Männlich", "Weiblich",
                                        "ID-Nummer: "};
    static const DialogLabels french = {"Identification du patient",
                                        "Date de naissance (jour, mois, année):", "Taille (cm):",
                                        "Poids (kg):", "Homme", "Femme", "Numéro ID: "};
    static const DialogLabels czech = {"Identifikace pacienta", "Datum narození (den, měsíc, rok):",
                                       "Výška (cm):", "Hmotnost (kg):", "Muž", "Žena",
                                       "Identifikační číslo: "};
    static const DialogLabels polish = {"Identyfikacja pacjenta",
                                        "Data urodzenia (dzień, miesiąc, rok):", "Wzrost (cm):",
                                        "Waga (kg):", "Mężczyzna", "Kobieta", "Numer ID: "};
    static const DialogLabels italian = {"Identificazione del paziente",
                                         "Data di nascita (giorno, mese, anno):", "Altezza (cm):",
                                         "Peso (kg):", "Maschio", "Femmina", "Numero ID: "};
    static const DialogLabels russian = {"Данные пациента", "Дата рождения (день, месяц, год):",
                                         "Рост (см):", "Вес (кг):", "Мужской", "Женский",
                                         "Номер ID: "};
    static const DialogLabels spanish = {"Identificación del paciente",
                                         "Fecha de nacimiento (día, mes, año):", "Altura (cm):",
                                         "Peso (kg):", "Hombre", "Mujer", "Número ID: "};
    static const DialogLabels swedish = {"Patientidentifiering", "Födelsedatum (dag, månad, år):",
                                         "Längd (cm):", "Vikt (kg):", "Man", "Kvinna",
                                         "ID-nummer: "};
    switch (language) {
    case 1:
        return hungarian;
    case 3:
        return german;
    case 4:
        return french;
    case 7:
        return czech;
    case 8:
        return polish;
    case 9:
        return italian;
    case 11:
        return russian;
    case 12:
        return spanish;
    case 13:
        return swedish;
    default:
        return english;
    }
}

const char* patient_dialog_resource(int language) {
    switch (language) {
    case 1: return "patient_dlg_hun";
    case 3: return "patient_dlg_ger";
    case 4: return "patient_dlg_fre";
    case 5: return "patient_dlg_rom";
    case 7: return "patient_dlg_cze";
    case 8: return "patient_dlg_pol";
    case 9: return "patient_dlg_ita";
    case 10: return "patient_dlg_por";
    case 11: return "patient_dlg_rus";
    case 12: return "patient_dlg_spa";
    case 13: return "patient_dlg_swe";
    default: return "patient_dlg_eng";
    }
}

} // namespace hookup

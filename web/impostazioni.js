// Impostazioni di numeri nel browser: la firma e le tre righe di contatto
// delle schermate iniziali di periodo, sviluppo e crivello.
// Per usarle, togli le due barre // all'inizio delle righe qui sotto e
// scrivi i tuoi testi tra le virgolette; poi ricarica la pagina.
// Senza questo file, o se contiene un errore, restano le righe predefinite.

// window.numeriImpostazioni = {
//   firma: "Prof. Rossi",
//   contatti: ["Classe 2ª B", "Scuola media G. Verdi, Torino", "rossi@scuola.example"],
// };

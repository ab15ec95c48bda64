#pragma once

class TDataModule6;
class TForm1;
class TForm23;

// Every window of the program and the data module, created once at start-up
// and kept for the whole run. Windows reach each other through it.
struct Forms {
    TDataModule6* DataModule6 = nullptr;
    TForm1* Form1 = nullptr;   // journal
    TForm23* Form23 = nullptr; // login, the main window
};

Forms& forms();

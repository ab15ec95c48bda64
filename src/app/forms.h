#pragma once

class TDataModule6;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm15;
class TForm16;
class TForm17;
class TForm18;
class TForm19;
class TForm20;
class TForm21;
class TForm22;
class TForm23;

// Every window of the program and the data module, created once at start-up
// and kept for the whole run. Windows reach each other through it.
struct Forms {
    TDataModule6* DataModule6 = nullptr;
    TForm1* Form1 = nullptr;   // journal
    TForm2* Form2 = nullptr;   // worker editor
    TForm3* Form3 = nullptr;   // product list
    TForm4* Form4 = nullptr;   // operation list
    TForm5* Form5 = nullptr;   // worker list
    TForm7* Form7 = nullptr;   // product editor
    TForm8* Form8 = nullptr;   // operation kind list
    TForm9* Form9 = nullptr;   // operation kind editor
    TForm10* Form10 = nullptr; // operation editor
    TForm11* Form11 = nullptr; // production record dialog
    TForm15* Form15 = nullptr; // time sheet printout
    TForm16* Form16 = nullptr; // worker report
    TForm17* Form17 = nullptr; // product report
    TForm18* Form18 = nullptr; // report window
    TForm19* Form19 = nullptr; // time sheet window
    TForm20* Form20 = nullptr; // detailed worker report
    TForm21* Form21 = nullptr; // detailed product report
    TForm22* Form22 = nullptr; // piece-rate steps editor
    TForm23* Form23 = nullptr; // login, the main window
};

Forms& forms();

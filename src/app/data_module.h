#pragma once

#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"

#include <QObject>

// The data module: the one database connection and the queries and commands
// that several windows share. One instance lives for the whole run.
class TDataModule6 : public QObject
{
    Q_OBJECT

public:
    explicit TDataModule6(QObject* parent = nullptr);

    // Refuses a write when a count statement (one row, integer column cnt)
    // finds rows: shows the message and answers true. Uses Control.
    bool CheckCount(const QString& statement, const QString& message);

    // The text with its first "," (or, when there is none, its first ".")
    // replaced by the database's decimal delimiter Delim.
    QString ToDbDecimal(const QString& text) const;

    db::Connection ADO_DB;
    QString Delim;

    db::Dataset Workers{ADO_DB};
    db::Dataset Izdel{ADO_DB};
    db::Dataset Oper{ADO_DB};
    db::Dataset Vid_oper{ADO_DB};
    db::Dataset Smena1{ADO_DB};
    db::Dataset Smena2{ADO_DB};
    db::Dataset Smena3{ADO_DB};
    db::Dataset Smena4{ADO_DB};
    db::Dataset H_Tabel_1{ADO_DB};
    db::Dataset H_Tabel_2{ADO_DB};
    db::Dataset H_Tabel_3{ADO_DB};
    db::Dataset Control{ADO_DB};

    db::Command DelSmena{ADO_DB};
    db::Command Oper_ins{ADO_DB};
    db::Command Oper_ed{ADO_DB};
    db::Command Oper_del{ADO_DB};

    // The journal's query of a shift (1 to 4) and the time sheet of a shift (1 to 3).
    db::Dataset& smenaQuery(int shift);
    db::Dataset& hTabelQuery(int shift);
};

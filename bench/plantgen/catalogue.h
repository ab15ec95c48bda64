#pragma once

#include <QString>
#include <QVector>

// The fixed vocabulary of the generated plant: kinds of operation, trades,
// product families and the names workers are made from.
namespace catalogue
{

struct Kind {
    QString vid;
    int naimen;       // the product kind the operation usually has: 0 finished goods, 1 blanks
    double basePrice; // price per piece for a product of size 1
    int perHour;      // pieces per hour for a product of size 1
    bool painted;     // the record carries a colour
};

struct Trade {
    QString staffpos;   // job title
    int department;     // index into departments()
    QVector<int> kinds; // indexes into kinds()
    int share;          // relative number of workers with this trade
};

struct ProductFamily {
    QString prefix; // the mark starts with it
    QString nom;    // nomenclature name
    double size;    // scales prices and output
    double massa;   // boxes per piece
};

struct Department {
    QString code;
    QString caption;
};

const QVector<Kind>& kinds();
int kindCount();
const QVector<Trade>& trades();
const QVector<ProductFamily>& productFamilies();
const QVector<Department>& departments();

// Colours of painted records: 0 unpainted, 1 primer, otherwise RAL numbers.
const QVector<int>& paintColours();

const QVector<QString>& maleSurnames(); // female forms add "а"
const QVector<QString>& initials();

} // namespace catalogue

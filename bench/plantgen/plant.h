#pragma once

#include "plant_options.h"
#include "random_source.h"

#include <QString>
#include <QVector>

// The reference books of a generated plant. Keys are 1-based positions.
struct Worker {
    int id;
    QString fio;
    int trade; // index into catalogue::trades()
    int shift; // the shift the worker usually works, 1 to 3
};

struct Product {
    int id;
    QString marka;
    QString nom;
    double massa;
    double size; // scales prices and output
};

struct PriceStep {
    int norma;
    double price;
    int prize;
};

struct Operation {
    int id;
    int kind; // index into catalogue::kinds()
    int naimen;
    int product;              // Product::id
    QVector<PriceStep> steps; // the first is the cheapest
};

struct Plant {
    QVector<Worker> workers;
    QVector<Product> products;
    QVector<Operation> operations;
    QVector<QVector<int>> operationsOfTrade; // trade → indexes into operations
};

Plant buildPlant(const PlantOptions& options, RandomSource& random);

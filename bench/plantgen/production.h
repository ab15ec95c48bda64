#pragma once

#include "plant.h"

#include <QDate>
#include <functional>

// One production record as the generator makes it.
struct ProductionRecord {
    int worker;
    const Operation* operation;
    double cena; // the cheapest step, doubled on a day off, raised for shift 3 and overtime
    int kolVo;
    int brak;
    QDate data;
    int smena; // 1 to 3, 4 overtime
    int color;
    int time;
    QDate vvod;
    const char* ok;
};

// The plant's production history, month after month in date order. A turn is
// one worker's work in one shift on one day: on working days most workers come
// in their own shift, on working Saturdays about half of them; a turn is
// several records of the worker's trade adding up to the turn's hours, and some
// weekday turns are followed by a short overtime turn.
void produce(const PlantOptions& options, const Plant& plant, RandomSource& random,
             const std::function<void(const ProductionRecord&)>& deliver);

#pragma once

#include <QString>
#include <functional>

// What a reference list opened for picking hands back to the window that
// opened it. A pick from an empty list, or one that is abandoned, answers
// nothing.

struct PickedWorker {
    int id = 0;
    QString name;
};

struct PickedProduct {
    int id = 0;
    QString mark;
};

struct PickedKind {
    int id = 0;
    QString name;
};

// What the price of a new production record depends on besides its operation.
struct RecordPriceTerms {
    bool dayOff = false;
    int shift = 1;
};

struct PickedOperation {
    int id = 0;
    int productId = 0;
    // Mark; kind; product kind, as the record dialog shows it.
    QString text;
    // The operation's lowest step price, from which a record's price is reckoned.
    double basePrice = 0;
    // The unit price a record of the operation gets under the given terms.
    double recordPrice = 0;
};

template <typename Picked> using PickAnswer = std::function<void(const Picked&)>;

// What the rows of an invented client hold, table by table.
#pragma once

#include "data/sample/dice.h"
#include "platform/fields/field.h"

#include <QDateTime>

#include <span>

namespace ksw {

/// The facts on which a client's rows in different tables must agree.
struct InventedClient {
    QString key;
    QString casenum;
    QString last;
    QString first;
    QString middle;
    QString status;
    QDateTime added;
    QDate interview;
    QDate accident;
    QDate statute;
    QDate today;
    bool work_comp = false;
};

struct GeneratedTable {
    std::string_view table;
    int fewest_rows; ///< For one client.
    int most_rows;
    /// `number` counts the client's rows from 0. The row has its `client_id` already.
    void (*fill)(Row& row, const InventedClient& client, int number, Dice& dice);
};

std::span<const GeneratedTable> generated_tables();

} // namespace ksw

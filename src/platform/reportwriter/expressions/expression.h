// An expression as a tree.
#pragma once

#include "platform/reportwriter/expressions/value.h"

namespace ksw::reportwriter {

struct Expression {
    enum class Form { constant, name, operation, call };
    Form form = Form::constant;
    Value constant{};
    QString alias{}; ///< Of a name that has one. Names are held in lower case.
    QString name{};  ///< Of the field, variable or function; or the operator.
    std::vector<Expression> arguments{};
};

/// Throws `Error` for bad syntax, and for an expression that is too long or nested too deeply.
Expression parse_expression(QStringView text);

} // namespace ksw::reportwriter

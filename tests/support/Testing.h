#pragma once

/// What every test includes: the framework, and readable output for Qt's values.

#include <QDebug>

#include <gtest/gtest.h>

#define PELORIN_PRINT_AS_DEBUG(Type)                                                                         \
    inline void PrintTo(const Type &value, std::ostream *out)                                                \
    {                                                                                                        \
        *out << QDebug::toString(value).toStdString();                                                       \
    }

PELORIN_PRINT_AS_DEBUG(QString)
PELORIN_PRINT_AS_DEBUG(QByteArray)

#pragma once

#include "dialogs/CountryRows.h"

#include <QObject>

namespace pelorin {

class RegistrationChoices;

/// The two type-ahead lists from which a registration form takes its country and its state.
class PlacePickers : public QObject
{
public:
    PlacePickers(DialogView &dialogs, SearchList &searchList, RegistrationChoices &choices);

    void doRegisterCountry();
    void doRegisterState();

private:
    void define(const QString &id, const Action &refresh, TapEntry rows, Action rebuild = {});
    void beginSearch(const Action &refresh);
    void putMyStateRegister();
    TapSteps backToForm();

    DialogView &dialogs_;
    SearchList &searchList_;
    RegistrationChoices &choices_;
    CountryRows countries_;
    QStringList myStateListSelected_;
};

} // namespace pelorin

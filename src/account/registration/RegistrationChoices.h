#pragma once

#include "core/reference/Countries.h"
#include "platform/Http.h"
#include "ui/touch/TapEntry.h"

namespace pelorin {

class DialogView;
class FormErrors;

inline constexpr char emailFormId[] = "registerNewEmail";

/// What both registration forms ask (country, state, type of use, newsletter), and how both mark what
/// is missing.
class RegistrationChoices : public QObject
{
    Q_OBJECT

public:
    /// A control of a form, and whether what it holds will do.
    struct Check {
        QString control;
        bool passes = false;
    };
    using Checks = QList<Check>;

    /// Between the tap on a form's main button and its action.
    static constexpr Millis submitDelay = 100ms;

    RegistrationChoices(DialogView &dialogs, FormErrors &errors);

    /// Begins a registration. Only the newsletter keeps its last state.
    void reset(const QString &countryCode = {});
    const QString &registerCountry() const { return registerCountry_; }
    /// Also empties the state.
    void setCountry(const Country &country);
    void setState(const QString &state) { registerState_ = state; }

    /// Makes the open dialog the form to which the pickers return.
    void adoptOpenForm();
    void backToRegisterNew();

    /// For a form's description.
    TapTable taps();
    /// A small control that does not flash, and has the form drawn again after \a change.
    TapEntry choice(const QString &control, Action change);

    /// In the order of the controls.
    Checks checks() const;
    /// Draws the choices into the open form. Once a submit was refused, it also marks all that fail \a
    /// checks.
    void draw(const Checks &checks) const;
    /// Shows the open form as busy if all \a checks pass. Otherwise it says so, and scrolls to the first
    /// mark.
    bool submit(const QString &form, const Checks &checks);
    /// What the requests of both forms have in common.
    FormFields fields() const;

signals:
    /// The form is to be drawn again.
    void changed();
    void countryRequested();
    void stateRequested();

private:
    /// Numbered as the service knows them.
    enum class Use { Business = 1, Private, Academic };
    static constexpr std::pair<Use, QLatin1String> useButtons[]{{Use::Business, QLatin1String("bBusiness")},
                                                                {Use::Private, QLatin1String("bPrivate")},
                                                                {Use::Academic, QLatin1String("bAcademic")}};

    void putErrors(const Checks &checks) const;
    void restoreMessageScrollClip(const View &control) const;

    DialogView &dialogs_;
    FormErrors &errors_;
    QString form_ = emailFormId;
    QString registerCountry_;
    QString registerCountryCode_;
    QString registerState_;
    std::optional<Use> registerUseID_;
    bool isRegisterSubscribe_ = false;
    bool isStrict_ = false;
};

} // namespace pelorin

// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/accessible.h"

#include "platform/controls/media_player_bar.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>

namespace platform {
namespace {

// Each described control's description, keyed by the control. makeInterface reads it, describe
// fills it and each control's destroyed handler removes it; a function-local static exists
// whenever it is first used.
QHash<const QObject *, AccessibleDescription> &descriptions()
{
    static QHash<const QObject *, AccessibleDescription> all;
    return all;
}

// The name each described control was last announced with.
QHash<const QObject *, QString> &announcedNames()
{
    static QHash<const QObject *, QString> all;
    return all;
}

// The interface for a control passed to describe. Each text, state and action asks the
// description's functions at query time, and falls back to QAccessibleWidget where the function is
// empty.
class DescribedControl : public QAccessibleWidget {
public:
    DescribedControl(QWidget *control, const AccessibleDescription &description)
        : QAccessibleWidget(control, description.role), description_(description) {}

    QString text(QAccessible::Text t) const override
    {
        // Name, Value and Description come from the matching function only when one is set; any
        // other text, or an unset function, gets Qt's usual answer.
        if (t == QAccessible::Name && description_.name)
            return description_.name();
        if (t == QAccessible::Value && description_.value)
            return description_.value();
        if (t == QAccessible::Description && description_.description)
            return description_.description();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // showing is asked only while the widget itself is visible, so a hidden widget stays
        // invisible whatever showing says; a visible one is reported invisible when showing
        // returns false.
        if (description_.showing && widget()->isVisible())
            state.invisible = !description_.showing();
        // focusable only ever sets the flag, and only while the widget is enabled; it never clears
        // a focusable flag Qt already set.
        if (description_.focusable && widget()->isEnabled())
            state.focusable = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // With a press function, the press action is put first, ahead of Qt's own actions.
        if (description_.press)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        // The description's press runs only while the control is enabled; a press on a disabled
        // control, or any other action, goes to QAccessibleWidget.
        if (action == pressAction() && description_.press && widget()->isEnabled())
            description_.press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    AccessibleDescription description_;
};

// The buttons' spoken names, indexed by ButtonKind. They are only marked for translation here and
// are translated in text() at each query.
const std::array<const char *, MediaPlayerBar::buttonCount> playerButtonNames = {
    QT_TRANSLATE_NOOP("PlayerBar", "Afspelen"), QT_TRANSLATE_NOOP("PlayerBar", "Pauze"),
    QT_TRANSLATE_NOOP("PlayerBar", "Stoppen")};

// One of the bar's three drawn buttons.
class PlayerButton : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // A child interface with no QObject of its own. It reaches the bar through a QPointer, so
    // isValid turns false once the bar is destroyed.
    PlayerButton(MediaPlayerBar *bar, MediaPlayerBar::ButtonKind kind) : bar_(bar), kind_(kind) {}

    bool isValid() const override { return !bar_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return bar_->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(bar_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // Only the Name text is given; every other text is empty.
        return t == QAccessible::Name ? QCoreApplication::translate("PlayerBar", playerButtonNames[kind_]) : QString();
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered, and its press calls the bar's press for this
        // button's kind.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && !bar_.isNull())
            bar_->press(kind_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        // The bar gives the button's rectangle in its own coordinates; the top-left corner is
        // mapped to screen coordinates and the size kept.
        const QRect local = bar_->buttonRect(kind_);
        return QRect(bar_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.disabled = !bar_->isButtonEnabled(kind_);
        state.focusable = true;
        // The bar holds the keyboard focus itself, so a button counts as focused when the bar has
        // the focus and this button is the framed one.
        state.focused = bar_->hasFocus() && bar_->framedButton() == kind_;
        state.invisible = !bar_->isVisible();
        return state;
    }

private:
    QPointer<MediaPlayerBar> bar_;
    MediaPlayerBar::ButtonKind kind_;
};

class PlayerBarAccessible : public QAccessibleWidget {
public:
    // One PlayerButton per kind is made and registered here, so each has a unique id for as long
    // as the bar's interface lives; the destructor deletes them through those ids.
    explicit PlayerBarAccessible(MediaPlayerBar *bar) : QAccessibleWidget(bar, QAccessible::ToolBar)
    {
        for (int b = 0; b < MediaPlayerBar::buttonCount; ++b) {
            // Index b holds ButtonKind b, which child, indexOfChild and focusChild rely on.
            buttons_[size_t(b)] = new PlayerButton(bar, MediaPlayerBar::ButtonKind(b));
            QAccessible::registerAccessibleInterface(buttons_[size_t(b)]);
        }
    }
    ~PlayerBarAccessible() override
    {
        for (PlayerButton *button : buttons_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(button));
    }

    int childCount() const override { return MediaPlayerBar::buttonCount; }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < MediaPlayerBar::buttonCount ? buttons_[size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int b = 0; b < MediaPlayerBar::buttonCount; ++b)
            if (buttons_[size_t(b)] == child)
                return b;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // x and y are screen coordinates, matched against each button's screen rectangle; the
        // first match wins, and none gives nullptr.
        for (PlayerButton *button : buttons_)
            if (button->rect().contains(x, y))
                return button;
        return nullptr;
    }
    // With the bar focused, the framed button is.
    QAccessibleInterface *focusChild() const override
    {
        const auto *bar = static_cast<MediaPlayerBar *>(widget());
        // widget() is the bar given to the constructor, so the cast holds.
        return bar->hasFocus() ? buttons_[size_t(bar->framedButton())] : nullptr;
    }

private:
    std::array<PlayerButton *, MediaPlayerBar::buttonCount> buttons_{};
};

// The bar always gets its own interface, described or not. Any other object gets a
// DescribedControl only when describe registered it; nullptr leaves Qt to make its default
// interface.
QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (auto *bar = qobject_cast<MediaPlayerBar *>(object))
        return new PlayerBarAccessible(bar);
    const auto found = descriptions().constFind(object);
    if (found != descriptions().constEnd())
        return new DescribedControl(static_cast<QWidget *>(object), *found);
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    // The static's initialiser runs once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void describe(QWidget *control, AccessibleDescription description)
{
    // The factory must be in place before the old interface is dropped, so that the next query
    // makes a DescribedControl.
    installAccessibleFactory();
    // A second call for the same control replaces its earlier description.
    descriptions().insert(control, std::move(description));
    // Qt makes a control's interface as soon as it is named; drop that one so
    // that the next query makes the described one.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    // Looked up again because the description was moved into the map. Its name at this moment is
    // the baseline announceChange compares against, so announcing an unchanged name sends nothing.
    const auto found = descriptions().constFind(control);
    if (found->name)
        announcedNames().insert(control, found->name());
    // Both maps drop the control when it is destroyed, so a later object at the same address does
    // not inherit its description or last name.
    QObject::connect(control, &QObject::destroyed, [control] {
        descriptions().remove(control);
        announcedNames().remove(control);
    });
}

void announceChange(QWidget *control)
{
    const auto found = descriptions().constFind(control);
    // For a described control with a name, the event goes out only when the name differs from the
    // last one announced: "Score 3" then "Score 3" again sends one event. A control without a
    // description or a name function sends one each call.
    if (found != descriptions().constEnd() && found->name) {
        const QString name = found->name();
        // operator[] makes an empty entry when none exists, so a first empty name is not
        // announced.
        QString &announced = announcedNames()[control];
        if (name == announced)
            return;
        announced = name;
    }
    // A name change makes a screen reader read the control again, value
    // included; a value-change event is for controls with a numeric value.
    QAccessibleEvent changed(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace platform

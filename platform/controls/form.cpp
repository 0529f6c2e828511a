#include "platform/controls/form.h"

#include "platform/controls/button.h"
#include "platform/controls/media_player_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

Form::Form(QWidget *parent) : QScrollArea(parent), client_(new FormClient(this))
{
    setWidget(client_);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
}

QWidget *Form::client() const { return client_; }

void Form::setClientExtent(QSize extent) { client_->setMinimumSize(extent); }

void Form::setColor(const QColor &color)
{
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, color);
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        fire(onActivate);
    }
    return QScrollArea::event(event);
}

FormClient::FormClient(Form *form) : QWidget(form), form_(form) {}

void FormClient::mousePressEvent(QMouseEvent *event) { clicks_.press(event); }

void FormClient::mouseReleaseEvent(QMouseEvent *event)
{
    if (clicks_.release(event, rect()))
        fire(form_->onClick);
}

void FormClient::mouseDoubleClickEvent(QMouseEvent *) { clicks_.doubleClick(); }

void FormClient::keyPressEvent(QKeyEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    const bool buttonLike = qobject_cast<Button *>(focus) || qobject_cast<MediaPlayerBar *>(focus);
    const QString key = event->text();
    if (buttonLike && event->modifiers() == Qt::NoModifier && key.size() == 1 && key[0].isLetter()) {
        for (Button *button : findChildren<Button *>()) {
            if (button->isVisible() && button->isEnabled() && button->accelerator() == key[0].toUpper()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace platform

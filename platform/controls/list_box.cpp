// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

// Single selection keeps selectedIndex() to at most one row, and with sorting off the items stay
// in the order they were added.
ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setUniformItemSizes(true);
}

// The old items are replaced without firing onClick, because only the mouse and key handlers fire
// it.
void ListBox::setItems(const QStringList &items)
{
    clear();
    addItems(items);
}

QStringList ListBox::items() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts.append(item(i)->text());
    return texts;
}

// With single selection, the list holds at most one index, and it is empty when nothing is
// selected.
int ListBox::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first so that an onClick handler already reads the new selection; a
    // click on the empty area below the items fires nothing.
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        fire(onClick);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // With nothing selected, the first arrow key selects the first item.
    if (selectedIndex() < 0)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// Example: Down on the last row leaves the current row as it was, so onClick does not fire; only a
// key that moves the current row onto an item fires it.
void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        fire(onClick);
}

} // namespace platform

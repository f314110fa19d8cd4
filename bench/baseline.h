// The baseline of the main window: the same widgets at the same places, with the
// same texts, menus and pictures, built directly on stock Qt widgets from a scene
// taken from the program's window. It reads the database and decodes its pictures
// itself, keeping them in a cache of its own.
#pragma once
#include "bench/scene.h"

#include <QMainWindow>
#include <QString>
#include <map>
#include <utility>
#include <vector>

class QTabBar;

class PlainWindow : public QMainWindow {
public:
    explicit PlainWindow(const Scene &scene);

    // What a group switch does to the widgets: keeps the shown group's scores and
    // placings, then shows the chosen group's texts, scores, placings and pictures.
    void showGroup(int g);
    // Brings a page of the tab bar to the front.
    void showPage(int page);

    // The widget of a control of the program, by its name and index.
    QWidget *widget(const QString &name, int index) const;

    QStringList lines; // the database's lines, from 0

private:
    struct Kept {
        QString text;
        int row = -1;
        bool kept = false;
    };
    const Scene &m_scene;
    std::vector<QWidget *> m_widgets; // by scene node
    std::map<std::pair<QString, int>, QWidget *> m_byName;
    std::vector<QWidget *> m_pages;
    QTabBar *m_tabs = nullptr;
    int m_shownGroup = 1;
    std::vector<std::vector<Kept>> m_kept; // [group - 1][varying node]
};

// A picture of the scene, decoded from its file on first use and kept.
QPixmap PlainPicture(const Scene &scene, int index);

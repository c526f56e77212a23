// The yardstick for the game's start-up: a bare Qt Widgets main window of the game's shape, a menu
// bar with three menus above an image of the game view's size (436 x 391), and nothing else.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("Game"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    QImage image(436, 391, QImage::Format_RGB32);
    image.fill(QColor(144, 196, 244));
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(image));
    window.setCentralWidget(label);
    window.show();
    return app.exec();
}

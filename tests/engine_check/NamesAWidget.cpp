// Reaches a widget by its module's folder.
#include <QtWidgets/QWidget>

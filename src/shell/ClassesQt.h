#pragma once

// The Qt controls that screen and dialog headers name as members or parameters, declared once:
// a header includes this in place of its own list, and its .cpp includes the Qt headers it uses.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolButton;
class QWidget;

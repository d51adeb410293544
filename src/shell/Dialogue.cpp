/*
 * Defines the base dialog's constructor, which only hands the parent to QDialog.
 */
#include "shell/Dialogue.h"

Dialogue::Dialogue(QWidget *parent) : QDialog(parent) {}

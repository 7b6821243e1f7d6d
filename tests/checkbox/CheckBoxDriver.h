// The check box's native side, registered by the program that uses the class.
#pragma once

class TWindowDriver;

const TWindowDriver& CheckBoxDriver();

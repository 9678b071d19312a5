import Pelorin

WheelDialog {}

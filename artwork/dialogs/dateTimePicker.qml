import Pelorin

WheelDialog { withTime: true }
